// Hexadecimal texts, written in upper case. A text that is not hexadecimal throws EConvertError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestu {

// Two digits a byte; a last odd digit is ignored.
std::string StrToHex(std::string_view bytes);
std::string HexToStr(std::string_view hex);

// No leading zeros; a negative number is its 32-bit two's complement.
std::int32_t HexToInt(std::string_view hex);
std::string IntToHexStr(std::int32_t value);
std::string AddHex(std::string_view a, std::string_view b);

// A code as the host sends it, in the form that the register takes.
std::string Base64ToHex(std::string_view base64);

}  // namespace kestu
