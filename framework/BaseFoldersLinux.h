#pragma once

#include "framework/BaseFoldersIntf.h"

namespace kestu {

class TBaseFoldersLinux : public TInterfacedObject2, public IBaseFolders {
 public:
  // Makes this class the folder service of the process. Called once, at load.
  static void Register();

  // `create` concerns only the equipment folder, which is also the only one without a trailing "/".
  std::string GetFolder(std::int32_t folderId, bool create) override;
};

}  // namespace kestu
