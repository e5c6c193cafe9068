#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Routines on path texts, which are UTF-8.
class TPath {
 public:
  static constexpr char DirectorySeparatorChar = '/';
  static constexpr char PathSeparator = ':';
  static constexpr char VolumeSeparatorChar = '\0';

  TPath() = delete;

  static std::string_view GetFileName(std::string_view path);
  static std::string_view GetFileNameWithoutExtension(std::string_view path);
  // With its dot; empty when the file name has none.
  static std::string_view GetExtension(std::string_view path);
  // Everything before the file name, so with its trailing "/".
  static std::string_view GetFolder(std::string_view path);

  // A rooted `second` stands alone.
  static std::string Combine(std::string_view first, std::string_view second, bool validate = true);

  static bool IsPathRooted(std::string_view path) { return path.starts_with(DirectorySeparatorChar); }
  static bool IsDriveRooted(std::string_view /*path*/) { return false; }
  static bool HasValidPathChars(std::string_view path);
  static bool HasValidFileNameChars(std::string_view name);

  // In a pattern "*" stands for any characters and "?" for one; "*.*" matches every name.
  static bool MatchesPattern(std::string_view name, std::string_view pattern);

  // Each throws EArgumentException or EPathTooLongException.
  static void CheckPathLength(std::string_view path);
  static void CheckFolderPath(std::string_view path);
  static void CheckFileName(std::string_view name);
  static void CheckSearchPattern(std::string_view pattern);

  // Two folders under HOME, created when missing.
  static std::string GetTempPath();
  static std::string GetDownloadsPath();

  // A path in GetTempPath that no file has yet.
  static std::string GetTempFileName();
};

}  // namespace kestu
