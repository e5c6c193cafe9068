#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Leaves out the characters that the code page lacks.
std::string Utf8ToWindows1251(std::string_view text);

// The one unassigned byte, 0x98, becomes U+FFFD.
std::string Windows1251ToUtf8(std::string_view bytes);

}  // namespace kestu
