#include "platform/Text.h"

#include <algorithm>

namespace kestu {
namespace {

bool IsBlank(char c) {
  return c == ' ' || IsControl(c);
}

char ToAsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameLetter(char a, char b) {
  return ToAsciiUpper(a) == ToAsciiUpper(b);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameAsciiText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, SameLetter);
}

bool ContainsAsciiText(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

std::optional<bool> ParseBooleanWord(std::string_view text) {
  if (SameAsciiText(text, "True")) return true;
  if (SameAsciiText(text, "False")) return false;
  return std::nullopt;
}

std::string ReplaceAll(std::string_view text, char from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == from) {
      result += to;
    } else {
      result += c;
    }
  }
  return result;
}

std::string StripLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return IsLineBreak(c); });
  return text;
}

}  // namespace kestu
