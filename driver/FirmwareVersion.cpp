#include "driver/FirmwareVersion.h"

#include <fmt/format.h>

#include "framework/uCommonUtils.h"
#include "platform/Exception.h"

namespace kestu {

TVersion ParseVersion(std::string_view text) {
  TStringsArray numbers = TAnsiStringHelper::Split(text, '.');
  numbers.resize(3);
  return {VarToIntDef(numbers[0], 0), VarToIntDef(numbers[1], 0), VarToIntDef(numbers[2], 0)};
}

void CheckMinVersion(std::string_view current, std::string_view minimum) {
  if (ParseVersion(current) < ParseVersion(minimum)) {
    throw Exception(fmt::format("Текущая версия прошивки ({}) меньше минимально допустимой версии ({})",
                                current, minimum));
  }
}

}  // namespace kestu
