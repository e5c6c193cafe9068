/*
 * Answers requests for the temporary, equipment and configuration folders on Linux, and registers
 * the class that does so under the identifier of IBaseFolders.
 */
#include "framework/BaseFoldersLinux.h"

#include "addin/Directory.h"
#include "platform/Environment.h"

namespace kestu {
namespace {

constexpr const char* EquipmentSubFolder = ".fendo/1CEquipment";

std::string CreateEquipmentFolder() {
  std::string folder = GetHomeFolder() + EquipmentSubFolder;
  if (TDirectory::TryEnsureDirectory(folder)) return folder;

  // Tried when the folder under the home folder cannot be had; an empty account home skips
  // straight to /tmp.
  if (const std::string accountHome = GetAccountHomeFolder(); !accountHome.empty()) {
    folder = accountHome + EquipmentSubFolder;
    if (TDirectory::TryEnsureDirectory(folder)) return folder;
  }

  folder = std::string("/tmp/") + EquipmentSubFolder;
  // The result is not checked: this is the last resort, and its path is returned either way.
  TDirectory::TryEnsureDirectory(folder);
  return folder;
}

std::string ConfigurationFolder() {
  // With XDG_CONFIG_HOME set to /data/cfg the result is /data/cfg/, the application name and a
  // slash.
  const std::string configHome = GetEnvironmentVariable("XDG_CONFIG_HOME");
  const std::string parent =
      configHome.empty() ? GetHomeFolder() + ".config/" : WithTrailingSlash(configHome);
  return parent + GetApplicationName() + '/';
}

}  // namespace

void TBaseFoldersLinux::Register() {
  TRegisteredInterfaces::Instance().RegisterClass(
      IBaseFolders::Id, TClass::Of<TBaseFoldersLinux, IBaseFolders>("TBaseFoldersLinux"));
}

std::string TBaseFoldersLinux::GetFolder(std::int32_t folderId, bool create) {
  switch (folderId) {
    case TempFolderId: return GetTempFolder();
    // Without `create` the path is only composed, and the disk is not touched.
    case EquipmentFolderId: return create ? CreateEquipmentFolder() : GetHomeFolder() + EquipmentSubFolder;
    default: return ConfigurationFolder();
  }
}

}  // namespace kestu
