// The four functions that the host finds by name. Their integer results fill the whole register.
#include <cstdint>
#include <utility>

#include "addin/ComponentClasses.h"
#include "addin/HostMemory.h"
#include "addin/HostObject.h"

namespace kestu {

enum TAttachType : std::int64_t { eCanAttachNotIsolated = 1, eCanAttachIsolated = 2, eCanAttachAny = 3 };

#pragma GCC visibility push(default)
extern "C" {

const char16_t* GetClassNames() noexcept {
  return ComponentClasses().ClassNames();
}

std::int64_t GetClassObject(const char16_t* name, PObjectHeader* object) noexcept {
  if (object == nullptr) return 0;
  *object = nullptr;
  try {
    const TNativeComponents* componentClass = ComponentClasses().Find(HostWideToUnicode(name));
    if (componentClass == nullptr) return 0;
    *object = GetNativeComponentObjectHeader(componentClass->Create()).release();
    return 1;
  } catch (...) {
    return 0;
  }
}

std::int64_t DestroyObject(PObjectHeader* object) noexcept {
  if (object != nullptr) delete std::exchange(*object, nullptr);
  return 0;
}

TAttachType GetAttachType() noexcept {
  return eCanAttachIsolated;
}

}  // extern "C"
#pragma GCC visibility pop

}  // namespace kestu
