// Reading values that came as text from the host or the register.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Variant.h"

namespace kestu {

// Removes the control characters that XML forbids: all but TAB, LF and CR.
std::string StripInvalidXmlChars(std::string text);

// The value's text, trimmed, with "." for every ",".
std::string VarToStrNormalized(const TVariant& value);

// Each gives `fallback` for Empty, for Null and for a value that does not convert. A fraction may be
// written with "," or "."; the only Boolean texts are "True" and "False", in any letter case.
std::int32_t VarToIntDef(const TVariant& value, std::int32_t fallback);
std::int64_t VarToInt64Def(const TVariant& value, std::int64_t fallback);
double VarToFloatDef(const TVariant& value, double fallback);
TCurrency VarToCurrDef(const TVariant& value, TCurrency fallback);
bool VarToBoolDef(const TVariant& value, bool fallback);

// Bit 0 is the least significant.
constexpr bool IsBitSet(std::int32_t value, std::int32_t bit) {
  return bit >= 0 && bit < 32 && (value >> bit & 1) != 0;
}

using TStringsArray = std::vector<std::string>;

struct TAnsiStringHelper {
  // Keeps empty pieces, except the one after a trailing delimiter.
  static TStringsArray Split(std::string_view text, char delimiter);
};

}  // namespace kestu
