#include "platform/Unicode.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace kestu {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

bool StartsCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

bool IsLeadSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string result(text.size(), u'\0');
  auto end = result.begin();
  // Most of what passes here is markup, which needs no decoding.
  while (!text.empty()) {
    if (IsAscii(text.front())) {
      *end++ = static_cast<char16_t>(text.front());
      text.remove_prefix(1);
      continue;
    }
    const std::string_view run(text.begin(), std::ranges::find_if(text, IsAscii));
    if (utf8::is_valid(run)) {
      end = utf8::unchecked::utf8to16(run.begin(), run.end(), end);
    } else {
      const std::string mended = utf8::replace_invalid(run, Replacement);
      end = utf8::unchecked::utf8to16(mended.begin(), mended.end(), end);
    }
    text.remove_prefix(run.size());
  }
  result.erase(end, result.end());
  return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  constexpr std::size_t MaxBytesPerUnit = 3;
  std::string result(text.size() * MaxBytesPerUnit, '\0');
  auto end = result.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsLeadSurrogate(c) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00U);
    } else if (IsLeadSurrogate(c) || IsTrailSurrogate(c)) {
      c = Replacement;
    }
    end = utf8::unchecked::append(c, end);
  }
  result.erase(end, result.end());
  return result;
}

std::size_t Utf8Length(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view Utf8Prefix(std::string_view text, std::size_t length) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && length-- == 0) return text.substr(0, i);
  }
  return text;
}

char16_t ToUpper(char16_t c) {
  const bool latin = (c >= u'a' && c <= u'z') || (c >= u'à' && c <= u'þ' && c != u'÷');
  if (latin || (c >= u'а' && c <= u'я')) return static_cast<char16_t>(c - 0x20);
  if (c >= u'ѐ' && c <= u'џ') return static_cast<char16_t>(c - 0x50);  // ё is among these
  return c;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, {}, ToUpper, ToUpper);
}

}  // namespace kestu
