#pragma once

#include <string_view>

#include "addin/AddInLib2000.h"

namespace kestu {

// A component whose function calls are traced in the log, one line before the handler and one after.
// Before each line the log is switched on or off for the device that the call names.
class TExtNativeComponent : public TNativeComponent {
 public:
  bool CallAsFunc(std::int32_t number, _tVariant* result, _tVariant* params, std::int32_t count) override;
};

// Whether a GUID in text form stands anywhere in the text.
bool IsGuidText(std::string_view text);

}  // namespace kestu
