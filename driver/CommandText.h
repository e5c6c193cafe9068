// Building the XML of a command and making it the one line that the register expects.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "driver/ElementReader.h"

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

// An element holding the text; an empty element when there is none.
TXmlNode NewTextElement(std::string_view name, std::string_view text);

// These two append an element only when its text is not empty.
void AddTextElement(TXmlNode& parent, std::string_view name, std::string_view text);
void AddElemFromAttr(const TElementReader& source, TXmlNode& parent, std::string_view attribute,
                     std::string_view name);

// A tag of the fiscal format and the attribute of the input that fills it.
struct TTagSource {
  std::string ValueOf(const std::string& text) const { return Convert != nullptr ? Convert(text) : text; }

  std::string_view Tag;
  std::string_view Attribute;
  std::string (*Convert)(std::string_view) = nullptr;
};
using TTagSources = std::span<const TTagSource>;

// Appends an element for each attribute that is not empty.
void AddTags(TXmlNode& parent, const TElementReader& source, TTagSources tags);

// An element that holds such tags. The second appends it, unless it holds none.
TXmlNode NewTagGroup(std::string_view name, const TElementReader& source, TTagSources tags);
void AddTagGroup(TXmlNode& parent, std::string_view name, const TElementReader& source, TTagSources tags);

}  // namespace kestu
