// How the system makes, reads and writes XML documents.
#pragma once

#include <string>
#include <string_view>

#include "platform/Variant.h"
#include "platform/Xml.h"

namespace kestu {

TXmlDocument NewXmlDocument(std::string_view xmlVersion = "1.0");

// The text is UTF-8, whatever it declares. Throws EXmlReadError.
TXmlDocument ParseXmlText(std::string_view text);

std::string XmlToText(const TXmlDocument& document);

// The first node of exactly that name, or null.
const TXmlNode* FindChildNode(const TXmlNodeList& list, std::string_view name);

// The attribute's text; Null when it is absent, or when there is no node.
TVariant GetXmlAttribute(const TXmlNode* node, std::string_view name);

// Does nothing when the node is not an element.
void SetXmlAttribute(TXmlNode& node, std::string_view name, const TVariant& value);

// An attribute still to be set; a list of them lets the code show an element at a glance.
struct TNamedValue {
  std::string_view Name;
  TVariant Value;
};

void SetXmlAttributes(TXmlNode& node, std::initializer_list<TNamedValue> attributes);
TXmlNode NewXmlElement(std::string_view name, std::initializer_list<TNamedValue> attributes = {});

}  // namespace kestu
