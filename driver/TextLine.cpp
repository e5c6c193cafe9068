#include "driver/TextLine.h"

#include <algorithm>

#include <fmt/format.h>

#include "driver/CommandText.h"
#include "driver/Messages.h"
#include "platform/Unicode.h"

namespace kestu {

std::string TextLineCommand(std::string_view form, std::string_view text) {
  return fmt::format("<ADD FORM = '{}'><TEXT>{}</TEXT></ADD>", form, EscapeLtGt(text));
}

std::string JustifyLine(std::string_view left, std::string_view right, std::int32_t width) {
  constexpr std::int32_t DefaultWidth = 48;
  // The width is the register's word, and a wild one would have the host fill gigabytes with blanks.
  constexpr std::int32_t MaxWidth = 4096;
  if (width > MaxWidth) throw Exception(ProtocolErrorMessage);

  const auto line = static_cast<std::size_t>(width == 0 ? DefaultWidth : std::max(width, 0));
  const std::size_t room = line - std::min(line, Utf8Length(right));
  left = Utf8Prefix(left, room);
  return std::string(left).append(room - Utf8Length(left), ' ').append(right);
}

}  // namespace kestu
