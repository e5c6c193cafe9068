// A line of text on the printed document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestu {

// The command that prints `text`; `form` is the digits that say how it looks.
std::string TextLineCommand(std::string_view form, std::string_view text);

// `left` and `right` at the two ends of a line of `width` characters, 48 when that is 0. `left` is cut
// when there is no room for both; `right` never is. Throws for a width that no printer has.
std::string JustifyLine(std::string_view left, std::string_view right, std::int32_t width);

}  // namespace kestu
