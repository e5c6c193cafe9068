#include "addin/XmlRoutines.h"

#include <algorithm>

namespace kestu {

TXmlDocument NewXmlDocument(std::string_view xmlVersion) {
  return {.Version = std::string(xmlVersion), .ChildNodes = {}};
}

TXmlDocument ParseXmlText(std::string_view text) {
  return ReadXml(text, "stream:");
}

std::string XmlToText(const TXmlDocument& document) {
  return WriteXml(document);
}

const TXmlNode* FindChildNode(const TXmlNodeList& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &TXmlNode::Name);
  return found != list.end() ? &*found : nullptr;
}

TVariant GetXmlAttribute(const TXmlNode* node, std::string_view name) {
  const std::string* value = node != nullptr ? node->FindAttribute(name) : nullptr;
  return value != nullptr ? TVariant(*value) : TNull();
}

void SetXmlAttribute(TXmlNode& node, std::string_view name, const TVariant& value) {
  if (node.IsElement()) node.SetAttribute(name, value.AsString());
}

void SetXmlAttributes(TXmlNode& node, std::initializer_list<TNamedValue> attributes) {
  node.Attributes.reserve(node.Attributes.size() + attributes.size());
  for (const auto& [name, value] : attributes) SetXmlAttribute(node, name, value);
}

TXmlNode NewXmlElement(std::string_view name, std::initializer_list<TNamedValue> attributes) {
  TXmlNode element = TXmlNode::Element(name);
  SetXmlAttributes(element, attributes);
  return element;
}

}  // namespace kestu
