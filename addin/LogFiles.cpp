#include "addin/LogFiles.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "addin/Directory.h"
#include "addin/Path.h"
#include "platform/Exception.h"
#include "platform/FileDescriptor.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t RotationSize = std::uintmax_t{10} << 20;
constexpr std::size_t FilesKeptAtLoad = 20;
constexpr std::size_t FilesKeptAtRotation = 19;  // the new file makes the twentieth

using TFiles = std::vector<std::string>;

// Oldest first; files of one age keep their order.
void SortFilesByAge(TFiles& files) {
  std::vector<std::pair<fs::file_time_type, std::string>> aged;
  for (std::string& file : files) {
    std::error_code unreadable;
    const auto time = fs::last_write_time(file, unreadable);
    aged.emplace_back(time, std::move(file));
  }
  std::stable_sort(aged.begin(), aged.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::ranges::transform(aged, files.begin(), [](auto& each) { return std::move(each.second); });
}

TFiles ListLogFilesBeside(const std::string& file) {
  TFiles files = TDirectory::GetFiles(std::string(TPath::GetFolder(file)), "*.log");
  SortFilesByAge(files);
  return files;
}

void KeepLast(TFiles& files, std::size_t count) {
  if (files.size() <= count) return;
  const auto firstKept = files.end() - static_cast<std::ptrdiff_t>(count);
  std::for_each(files.begin(), firstKept, [](const std::string& file) {
    std::error_code stays;
    fs::remove(file, stays);
  });
  files.erase(files.begin(), firstKept);
}

// One more than the greatest index among the files, whichever day they are of.
std::int64_t NextIndex(const TFiles& files, std::string_view baseName) {
  std::int64_t index = 1;
  for (const std::string& file : files) {
    const std::string_view name = TPath::GetFileNameWithoutExtension(file);
    if (name.size() <= baseName.size()) continue;
    if (const auto used = ParseInt32(name.substr(baseName.size() + 1))) {
      index = std::max(index, std::int64_t{*used} + 1);
    }
  }
  return index;
}

// Another process may have rotated the same file to the same name a moment ago.
void RenameWithoutReplacing(const std::string& from, const std::string& to) {
  const bool unsupported =
      renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0 && errno == EINVAL;
  if (unsupported) std::rename(from.c_str(), to.c_str());
}

std::string EncodeMarkerLine(std::string_view marker) {
  return FormatLogLine(marker, "", mtDebug) + '\n';
}

[[noreturn]] void ThrowFileError(const std::string& file) {
  const int error = errno;
  throw Exception(fmt::format("Не удалось записать файл \"{}\": {}", file, SystemErrorText(error)));
}

}  // namespace

std::string FormatLogDate(const TCalendarTime& time) {
  return fmt::format("{:04}.{:02}.{:02}", time.Year, time.Month, time.Day);
}

std::string FormatLogLine(std::string_view caption, std::string_view message, TMsgType type) {
  static constexpr std::array KindWords = {"INFO", "DEBUG", "ERROR"};
  const TCalendarTime now = LocalNow();
  std::string line = fmt::format("{} {:02}:{:02}:{:02}.{:03}\t{}\t{}", FormatLogDate(now), now.Hour,
                                 now.Minute, now.Second, now.Millisecond, KindWords.at(type), Trim(caption));
  if (!message.empty()) line.append(": \t").append(Trim(message));
  return line;
}

void AppendToFile(const std::string& file, std::string_view bytes) {
  // O_APPEND keeps the lines of several host processes whole without a file lock, which one stuck
  // process could hold against the receipts of all the others.
  const TFileDescriptor output(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!output.IsOpen()) ThrowFileError(file);
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(output.Get(), bytes.data(), bytes.size()));
    if (written < 0) ThrowFileError(file);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void RotateLogFile(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size < RotationSize) return;

  TFiles files = ListLogFilesBeside(file);
  // The file in use is never the one to go, even if the clock was set back and it looks old.
  std::stable_partition(files.begin(), files.end(), [&](const std::string& each) { return each != file; });
  KeepLast(files, FilesKeptAtRotation);

  const std::string_view baseName = TPath::GetFileNameWithoutExtension(file);
  const std::string indexed = fmt::format("{}{}_{}{}", TPath::GetFolder(file), baseName,
                                          NextIndex(files, baseName), TPath::GetExtension(file));
  AppendToFile(file, EncodeMarkerLine("--- Начало формирования индекса лог-файла ---"));
  RenameWithoutReplacing(file, indexed);  // when it fails, the next line tries again
  AppendToFile(file, EncodeMarkerLine("--- Окончание формирования индекса лог-файла ---"));
}

void DeleteOldLogFiles(const std::string& file) {
  TFiles files = ListLogFilesBeside(file);
  KeepLast(files, FilesKeptAtLoad);
}

}  // namespace kestu
