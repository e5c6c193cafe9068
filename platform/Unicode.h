#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Neither conversion fails: a broken sequence or a lone surrogate becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Both count characters, not bytes.
std::size_t Utf8Length(std::string_view text);
std::string_view Utf8Prefix(std::string_view text, std::size_t length);

// Case mapping of the Latin (to U+00FF) and Cyrillic (to U+045F) letters, the same in every locale.
char16_t ToUpper(char16_t c);
bool SameText(std::u16string_view a, std::u16string_view b);

}  // namespace kestu
