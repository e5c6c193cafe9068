#include "platform/Environment.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace kestu {

std::string GetEnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): the library never sets one
  return value != nullptr ? value : "";
}

std::string WithTrailingSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

std::string GetTempFolder() {
  for (const char* name : {"TEMP", "TMP", "TMPDIR"}) {
    if (const std::string folder = GetEnvironmentVariable(name); !folder.empty()) {
      return WithTrailingSlash(folder);
    }
  }
  return "/tmp/";
}

std::string GetHomeFolder() {
  const std::string home = GetEnvironmentVariable("HOME");
  return home.empty() ? GetTempFolder() : WithTrailingSlash(home);
}

std::string GetAccountHomeFolder() {
  constexpr std::size_t MaxRecordSize = 65536;
  std::vector<char> texts(MaxRecordSize);
  passwd record{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &record, texts.data(), texts.size(), &found);
  return found != nullptr && *found->pw_dir != '\0' ? WithTrailingSlash(found->pw_dir) : "";
}

std::string GetApplicationName() {
  return std::filesystem::path(program_invocation_short_name).stem();
}

std::string GetModulePath() {
  Dl_info module{};
  const bool known = dladdr(reinterpret_cast<void*>(&GetModulePath), &module) != 0;
  return known && module.dli_fname != nullptr ? module.dli_fname : "";
}

void PinLibrary(const std::string& path) {
  // RTLD_NOLOAD: whatever lies at that path by now, no other code is brought in.
  if (!path.empty()) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace kestu
