#include "driver/Hex.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/Base64.h"
#include "platform/Numbers.h"

namespace kestu {

std::string StrToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += {Digits[byte / 16U], Digits[byte % 16U]};
  }
  return hex;
}

std::string HexToStr(std::string_view hex) {
  std::string bytes;
  for (; hex.size() >= 2; hex.remove_prefix(2)) bytes += static_cast<char>(HexToInt(hex.substr(0, 2)));
  return bytes;
}

std::int32_t HexToInt(std::string_view hex) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(hex.begin(), hex.end(), value, 16);
  if (error != std::errc() || end != hex.end()) ThrowInvalidInteger(hex);
  return static_cast<std::int32_t>(value);
}

std::string IntToHexStr(std::int32_t value) {
  return fmt::format("{:X}", static_cast<std::uint32_t>(value));
}

std::string AddHex(std::string_view a, std::string_view b) {
  const std::int64_t first = HexToInt(a);
  return IntToHexStr(static_cast<std::int32_t>(first + HexToInt(b)));
}

std::string Base64ToHex(std::string_view base64) {
  return StrToHex(DecodeBase64(base64));
}

}  // namespace kestu
