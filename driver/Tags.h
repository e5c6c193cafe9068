// Filling a command with the tags of the fiscal format.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "driver/ElementReader.h"

namespace kestu {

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
