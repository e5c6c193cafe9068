#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

class TFile {
 public:
  TFile() = delete;

  static bool Exists(const std::string& path);
};

class TDirectory {
 public:
  struct TEntry {
    std::string Path;
    bool IsFolder = false;
  };
  // Answers whether the walk goes on.
  using TWalkCallback = std::function<bool(const TEntry& entry)>;
  using TDeleteCallback = std::function<void(const std::string& path, const std::string& outcome)>;

  TDirectory() = delete;

  static bool Exists(const std::string& path);

  // Creates the folder with its missing parents. The first throws the file system's error, the second
  // answers whether the folder now exists.
  static void EnsureDirectory(const std::string& path);
  static bool TryEnsureDirectory(const std::string& path);

  // Called once a folder has been created; on this platform nothing is left to do then.
  static void AfterCreateFolder(const std::string& /*path*/) noexcept {}

  // Hands each entry whose name matches to `before` and, once its sub-folders are walked, to `after`;
  // either may be empty. Symbolic links are not descended into. False when a callback stopped the walk.
  static bool Walk(const std::string& path, std::string_view pattern, const TWalkCallback& before,
                   const TWalkCallback& after, bool recursive);

  // Both validate the path and the pattern. A folder that cannot be read lists as empty.
  static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern,
                                           bool recursive = false);
  static std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern,
                                                 bool recursive = false);

  // Deletes the folder, and with `recursive` what it holds, trying each file up to `attempts` times a
  // second apart. A symbolic link is deleted, never followed. Failures go only to `report`.
  static void Delete(const std::string& path, bool recursive, int attempts = 1,
                     const TDeleteCallback& report = {});
};

}  // namespace kestu
