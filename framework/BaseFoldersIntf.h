#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseInterfaces.h"

namespace kestu {

// Folder identifiers. Any other stands for the application's configuration folder too.
constexpr std::int32_t CommonAppDataFolderId = 0x23;
constexpr std::int32_t TempFolderId = 0x50;
constexpr std::int32_t EquipmentFolderId = 0x51;

class IBaseFolders : public virtual IInterface {
 public:
  static constexpr TGuid Id = {0xFAD77708, 0xC753, 0x4B09, 0x8B59'EB0D8F633F91};

  virtual std::string GetFolder(std::int32_t folderId, bool create) = 0;
};

}  // namespace kestu
