// Making a command the one line that the register expects.
#pragma once

#include <string>
#include <string_view>

#include "addin/XmlRoutines.h"

namespace kestu {

// The text of the command whose document element is `command`.
std::string CommandText(TXmlNode command);

// A serialised document without its declaration, line breaks and white space between tags, and with
// an apostrophe for every double quote, in element text as well.
std::string NormalizeCommandText(std::string_view text);

// A copy without the white space between tags.
TXmlDocument CompactXmlDocument(const TXmlDocument& document);

// For the text of a printed line: "&" and quotes stay as they are.
std::string EscapeLtGt(std::string_view text);

// For a value between the apostrophes of a literal command. Throws for a control character, which the
// register could take for framing.
std::string EscapeAttributeValue(std::string_view value);

}  // namespace kestu
