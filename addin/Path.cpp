#include "addin/Path.h"

#include <algorithm>

#include <fmt/format.h>

#include "addin/Directory.h"
#include "addin/FileSystemMessages.h"
#include "platform/Environment.h"
#include "platform/Guid.h"
#include "platform/Text.h"
#include "platform/Unicode.h"

namespace kestu {
namespace {

bool IsInvalidInPattern(char c) {
  return IsControl(c) || c == '~';
}

bool IsInvalidInFileName(char c) {
  return IsInvalidInPattern(c) || c == TPath::DirectorySeparatorChar;
}

std::string FolderUnderHome(std::string_view tail) {
  std::string folder = GetEnvironmentVariable("HOME").append(tail);
  TDirectory::EnsureDirectory(folder);
  return folder;
}

}  // namespace

std::string_view TPath::GetFolder(std::string_view path) {
  const std::size_t separator = path.rfind(DirectorySeparatorChar);
  return separator == std::string_view::npos ? "" : path.substr(0, separator + 1);
}

std::string_view TPath::GetFileName(std::string_view path) {
  return path.substr(GetFolder(path).size());
}

std::string_view TPath::GetFileNameWithoutExtension(std::string_view path) {
  const std::string_view name = GetFileName(path);
  return name.substr(0, name.rfind('.'));
}

std::string_view TPath::GetExtension(std::string_view path) {
  return GetFileName(path).substr(GetFileNameWithoutExtension(path).size());
}

std::string TPath::Combine(std::string_view first, std::string_view second, bool validate) {
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  if (validate && !(HasValidPathChars(first) && HasValidPathChars(second))) {
    throw EArgumentException(InvalidCharsInPath);
  }
  if (IsPathRooted(second)) return std::string(second);
  return WithTrailingSlash(std::string(first)).append(second);
}

bool TPath::HasValidPathChars(std::string_view path) {
  return std::ranges::none_of(path, IsControl);
}

bool TPath::HasValidFileNameChars(std::string_view name) {
  return std::ranges::none_of(name, IsInvalidInFileName);
}

bool TPath::MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  // On a mismatch only the latest "*" need take one more character, so there is no recursion.
  bool afterStar = false;
  std::string_view starName;
  std::string_view starPattern;
  while (!name.empty()) {
    if (pattern.starts_with('*')) {
      pattern.remove_prefix(1);
      afterStar = true;
      starName = name;
      starPattern = pattern;
    } else if (pattern.starts_with('?') || pattern.starts_with(name.front())) {
      name.remove_prefix(pattern.starts_with('?') ? Utf8Prefix(name, 1).size() : 1);
      pattern.remove_prefix(1);
    } else if (afterStar) {
      starName.remove_prefix(Utf8Prefix(starName, 1).size());
      name = starName;
      pattern = starPattern;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*') == std::string_view::npos;
}

void TPath::CheckPathLength(std::string_view path) {
  constexpr std::size_t MaxPath = 4096;
  if (Utf8ToUtf16(path).size() >= MaxPath) throw EPathTooLongException(PathTooLong);
}

void TPath::CheckFolderPath(std::string_view path) {
  CheckPathLength(path);
  if (Trim(path).empty() || !HasValidPathChars(path)) throw EArgumentException(InvalidCharsInPath);
}

void TPath::CheckFileName(std::string_view name) {
  if (!HasValidFileNameChars(name)) throw EArgumentException(InvalidCharsInFileName);
}

void TPath::CheckSearchPattern(std::string_view pattern) {
  if (pattern.empty() || std::ranges::any_of(pattern, IsInvalidInPattern)) {
    throw EArgumentException(InvalidCharsInSearchPattern);
  }
}

std::string TPath::GetTempPath() {
  return FolderUnderHome("/tmp/");
}

std::string TPath::GetDownloadsPath() {
  return FolderUnderHome("/downloads/");
}

std::string TPath::GetTempFileName() {
  const std::string folder = GetTempPath();
  while (true) {
    const TGuid guid = NewGuid();
    std::string path =
        fmt::format("{}File_{:8X}{:4X}{:4X}{:16X}_tmp", folder, guid.D1, guid.D2, guid.D3, guid.D4);
    if (!TFile::Exists(path)) return path;
  }
}

}  // namespace kestu
