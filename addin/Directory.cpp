/*
 * Tests, creates, walks and deletes folders through the non-throwing calls of std::filesystem.
 * GetFiles and GetDirectories are one Walk with a different filter, while Delete has its own
 * recursion, because it must empty a folder before removing it. Both take a folder's entries from
 * ListEntries. Existence tests follow symbolic links, but descending and deleting do not.
 */
#include "addin/Directory.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "addin/Path.h"
#include "platform/Exception.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;

// The list is complete before the caller acts on it, so callbacks and deletions cannot disturb the
// iteration. An error ends the listing with what was read so far.
std::vector<fs::path> ListEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

// A folder itself, not a link to one.
bool IsRealFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

std::vector<std::string> Collect(const std::string& path, std::string_view pattern, bool recursive,
                                 bool folders) {
  TPath::CheckFolderPath(path);
  TPath::CheckSearchPattern(pattern);
  std::vector<std::string> paths;
  const auto collect = [&](const TDirectory::TEntry& entry) {
    // Entries of the other kind are skipped but still walked into. A link to a folder counts as a
    // folder here.
    if (entry.IsFolder == folders) paths.push_back(entry.Path);
    return true;
  };
  TDirectory::Walk(path, pattern, collect, {}, recursive);
  return paths;
}

std::error_code TryDelete(const fs::path& path) {
  std::error_code error;
  // fs::remove answers false without an error when nothing was there; this makes it a reported
  // failure.
  if (!fs::remove(path, error) && !error) error = make_error_code(std::errc::no_such_file_or_directory);
  return error;
}

void Report(const TDirectory::TDeleteCallback& report, const fs::path& path, std::error_code error) {
  if (report) report(path, error ? "ERROR: delete " + SystemErrorText(error.value()) : "delete");
}

// With attempts at 3 it tries, waits a second, tries, waits and tries a last time; at 1 or less it
// tries once. Only the final outcome is reported.
void DeleteItem(const fs::path& path, int attempts, const TDirectory::TDeleteCallback& report) {
  std::error_code error = TryDelete(path);
  for (int attempt = 1; error && attempt < attempts; ++attempt) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    error = TryDelete(path);
  }
  Report(report, path, error);
}

// Files go first, then sub-folders, then the folder itself, since only an empty folder can be
// removed. One failure does not stop the rest, but each folder above the leftover then fails too.
// Folders get a single try.
void DeleteTree(const fs::path& folder, int attempts, const TDirectory::TDeleteCallback& report) {
  std::vector<fs::path> subFolders;
  for (const fs::path& entry : ListEntries(folder)) {
    if (IsRealFolder(entry)) {
      subFolders.push_back(entry);
    } else {
      DeleteItem(entry, attempts, report);
    }
  }
  for (const fs::path& subFolder : subFolders) DeleteTree(subFolder, attempts, report);
  Report(report, folder, TryDelete(folder));
}

}  // namespace

bool TFile::Exists(const std::string& path) {
  std::error_code error;
  // Follows links, so a link to a folder is no file and a broken link does not exist.
  const fs::file_status status = fs::status(path, error);
  return fs::exists(status) && !fs::is_directory(status);
}

bool TDirectory::Exists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

void TDirectory::EnsureDirectory(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) {
    throw Exception(fmt::format("Не удалось создать папку \"{}\": {}", path, SystemErrorText(error.value())));
  }
}

bool TDirectory::TryEnsureDirectory(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

bool TDirectory::Walk(const std::string& path, std::string_view pattern, const TWalkCallback& before,
                      const TWalkCallback& after, bool recursive) {
  for (const fs::path& each : ListEntries(path)) {
    const TEntry entry{each, Exists(each)};
    // The pattern limits the callbacks, not the descent: with "*.log" a sub-folder "old" is still
    // searched.
    const bool matches = TPath::MatchesPattern(TPath::GetFileName(entry.Path), pattern);
    if (matches && before && !before(entry)) return false;
    // Real folders only, so a link that points back up cannot make the walk endless. A stop inside
    // ends the outer levels too, without their `after`.
    if (recursive && IsRealFolder(each) && !Walk(entry.Path, pattern, before, after, true)) return false;
    if (matches && after && !after(entry)) return false;
  }
  return true;
}

std::vector<std::string> TDirectory::GetFiles(const std::string& path, std::string_view pattern,
                                              bool recursive) {
  return Collect(path, pattern, recursive, /*folders=*/false);
}

std::vector<std::string> TDirectory::GetDirectories(const std::string& path, std::string_view pattern,
                                                    bool recursive) {
  return Collect(path, pattern, recursive, /*folders=*/true);
}

void TDirectory::Delete(const std::string& path, bool recursive, int attempts,
                        const TDeleteCallback& report) {
  TPath::CheckFolderPath(path);
  // With a trailing "/" the system would look through a link.
  fs::path folder = path;
  // "/tmp/a/" has an empty last part, and its parent path is "/tmp/a".
  if (!folder.has_filename()) folder = folder.parent_path();

  if (recursive && IsRealFolder(folder)) {
    DeleteTree(folder, attempts, report);
  } else {
    // Reached by links and by non-recursive calls. A plain file is refused, because fs::remove
    // would delete it; a folder that still holds something is reported as a failure.
    Report(report, folder,
           TFile::Exists(folder) ? make_error_code(std::errc::not_a_directory) : TryDelete(folder));
  }
}

}  // namespace kestu
