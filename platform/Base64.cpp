#include "platform/Base64.h"

namespace kestu {

std::string DecodeBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  std::size_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    if (c == '=') bitCount = 0;
    const std::size_t digit = Alphabet.find(c);
    if (digit == std::string_view::npos) continue;
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

}  // namespace kestu
