#include "framework/uEquipmentErrors.h"

#include <algorithm>

namespace kestu {

std::string GetErrorDescription(std::int32_t code, std::string_view text, std::string_view defaultText) {
  if (!text.empty() && code != s_err_ok) return std::string(text);
  const auto rows = ErrorCatalogue();
  const auto row = std::ranges::find(rows, static_cast<TEquipmentError>(code), &TErrorRow::Code);
  if (row != rows.end()) return std::string(row->Text);
  return defaultText.empty() ? GetErrorDescription(s_err_unknown) : std::string(defaultText);
}

std::int32_t OposErrorToCode(std::int32_t code) {
  return code == 0 ? s_err_ok : static_cast<std::int32_t>(std::int64_t{code} + s_err_opos_success);
}

}  // namespace kestu
