#include "framework/SpecialFolders.h"

#include "addin/Directory.h"
#include "framework/BaseFoldersIntf.h"

namespace kestu {

std::string GetSpecialFolder(std::int32_t folderId, bool create) {
  const TInterfacePtr service = TRegisteredInterfaces::Instance().GetInstance(IBaseFolders::Id);
  return dynamic_cast<IBaseFolders&>(*service).GetFolder(folderId, create);
}

std::string GetCommonAppDataFolder() {
  return GetSpecialFolder(CommonAppDataFolderId, /*create=*/true);
}

std::string GetEquipmentFolder(const std::string& subFolder) {
  std::string folder = GetCommonAppDataFolder() + subFolder;
  TDirectory::EnsureDirectory(folder);
  TDirectory::AfterCreateFolder(folder);
  return folder;
}

}  // namespace kestu
