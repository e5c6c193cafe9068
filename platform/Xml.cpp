/*
 * Builds and searches the tree of XML nodes, in which a text is a node with a reserved name and
 * attributes are looked up one by one in their stored order.
 */
#include "platform/Xml.h"

#include <algorithm>

namespace kestu {

TXmlNode TXmlNode::Element(std::string_view name) {
  TXmlNode node;
  node.Name = name;
  return node;
}

TXmlNode TXmlNode::Text(std::string_view text) {
  TXmlNode node;
  node.Name = TextNodeName;
  node.Value = text;
  return node;
}

const std::string* TXmlNode::FindAttribute(std::string_view name) const {
  const auto found = std::ranges::find(Attributes, name, &TXmlAttribute::Name);
  // The pointer leads into the vector, so adding an attribute later can leave it dangling.
  return found != Attributes.end() ? &found->Value : nullptr;
}

void TXmlNode::SetAttribute(std::string_view name, std::string value) {
  const auto found = std::ranges::find(Attributes, name, &TXmlAttribute::Name);
  if (found != Attributes.end()) {
    found->Value = std::move(value);
  } else {
    Attributes.push_back({std::string(name), std::move(value)});
  }
}

TXmlNode& TXmlNode::AppendChild(TXmlNode child) {
  return ChildNodes.emplace_back(std::move(child));
}

std::string TXmlNode::TextContent() const {
  std::string text = Value;
  // Texts of nested elements are joined without a separator.
  for (const TXmlNode& child : ChildNodes) text += child.TextContent();
  return text;
}

TXmlNode& TXmlDocument::AppendChild(TXmlNode child) {
  return ChildNodes.emplace_back(std::move(child));
}

}  // namespace kestu
