// What happens when the library is loaded and unloaded. Nothing thrown leaves either.
#include "addin/Common.Log.h"
#include "driver/uDriver.h"
#include "framework/BaseFoldersLinux.h"

namespace kestu {
namespace {

void LibraryMain() noexcept {
  try {
    TBaseFoldersLinux::Register();
    InitializeDriverUnit();
  } catch (...) {
    // The host will find no class to create.
  }
}

void LibraryExit() noexcept {
  try {
    Log::WriteFooter();
  } catch (...) {
    // There is nobody left to tell.
  }
}

// The library's only object with a static constructor or destructor, so their order cannot matter.
const struct TLibraryLifetime {
  TLibraryLifetime() noexcept { LibraryMain(); }
  ~TLibraryLifetime() { LibraryExit(); }
} LibraryLifetime;

}  // namespace
}  // namespace kestu
