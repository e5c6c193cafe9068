// Byte-wise text routines. None depends on the locale, and all are safe on UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestu {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Codes 0 to 31.
constexpr bool IsControl(char c) {
  return static_cast<unsigned char>(c) < ' ';
}

constexpr bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// Drops blanks and control characters at both ends.
std::string_view Trim(std::string_view text);

// These two ignore the case of ASCII letters.
bool SameAsciiText(std::string_view a, std::string_view b);
bool ContainsAsciiText(std::string_view text, std::string_view part);

// "True" or "False" in any letter case; none for any other text.
std::optional<bool> ParseBooleanWord(std::string_view text);

constexpr std::string_view BooleanWord(bool value) {
  return value ? "True" : "False";
}

std::string ReplaceAll(std::string_view text, char from, std::string_view to);

// Removes every CR and LF.
std::string StripLineBreaks(std::string text);

}  // namespace kestu
