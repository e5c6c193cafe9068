/*
 * Converts text between UTF-8 and single-byte Windows-1251, with UTF-16 units as the step between.
 * Both directions split the code page the same way: ASCII is copied, the 64 signs go through a
 * table, and the letters from 0xC0 on lie a constant offset away.
 */
#include "platform/Windows1251.h"

#include <algorithm>
#include <array>

#include "platform/Unicode.h"

namespace kestu {
namespace {

// The code page is ASCII, then a block of assorted signs, then "А" to "я" in Unicode's order.
constexpr unsigned FirstSign = 0x80;
constexpr unsigned FirstLetter = 0xC0;
constexpr char16_t Unassigned = 0xFFFD;
constexpr std::array<char16_t, FirstLetter - FirstSign> Signs = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

}  // namespace

std::string Utf8ToWindows1251(std::string_view text) {
  // One byte per input byte is enough, since a UTF-16 unit takes at least one byte of UTF-8; the
  // unused tail is cut at the end.
  std::string result(text.size(), '\0');
  auto end = result.begin();
  for (const char16_t c : Utf8ToUtf16(text)) {
    // A U+FFFD in the text is dropped although the table holds it, so 0x98 is never written.
    if (c < FirstSign) {
      *end++ = static_cast<char>(c);
    } else if (c >= u'А' && c <= u'я') {
      *end++ = static_cast<char>(FirstLetter + c - u'А');
    } else if (const auto* sign = std::ranges::find(Signs, c); sign != Signs.end() && c != Unassigned) {
      *end++ = static_cast<char>(FirstSign + (sign - Signs.begin()));
    }
  }
  result.erase(end, result.end());
  return result;
}

std::string Windows1251ToUtf8(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  // The unsigned parameter keeps 0xC1 at 193, which gives u'А' + 1, "Б"; a signed char would be
  // negative and fail the comparison.
  std::ranges::transform(bytes, text.begin(), [](unsigned char byte) {
    if (byte >= FirstLetter) return static_cast<char16_t>(u'А' + byte - FirstLetter);
    return byte >= FirstSign ? Signs[byte - FirstSign] : static_cast<char16_t>(byte);
  });
  return Utf16ToUtf8(text);
}

}  // namespace kestu
