// The XML document model: a tree of elements and texts, all in UTF-8.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exception.h"

namespace kestu {

struct TXmlAttribute {
  std::string Name;
  std::string Value;
};

struct TXmlNode;

// A list, so that a reference to a child survives the appending of its siblings.
using TXmlNodeList = std::list<TXmlNode>;

struct TXmlNode {
  // No element can have this name.
  static constexpr std::string_view TextNodeName = "#text";

  static TXmlNode Element(std::string_view name);
  static TXmlNode Text(std::string_view text);

  bool IsElement() const { return Name != TextNodeName; }

  // Null when there is no such attribute.
  const std::string* FindAttribute(std::string_view name) const;

  // A known name keeps its place; a new one goes last.
  void SetAttribute(std::string_view name, std::string value);

  TXmlNode& AppendChild(TXmlNode child);

  // All the text within the node, in document order.
  std::string TextContent() const;

  std::string Name;
  std::string Value;  // of a text node
  std::vector<TXmlAttribute> Attributes;
  TXmlNodeList ChildNodes;
};

struct TXmlDocument {
  TXmlNode& AppendChild(TXmlNode child);

  std::string Version;
  TXmlNodeList ChildNodes;
};

class EXmlReadError : public Exception {
 public:
  using Exception::Exception;
};

// The reader refuses deeper texts, which keeps every walk over a tree within a small stack.
constexpr std::size_t MaxXmlDepth = 256;

// Reads `text` as UTF-8, whatever encoding it declares. Comments, processing instructions and the white
// space around child elements are dropped; attributes are ordered by the length of the name, then by
// the name. A DTD, inline or not, is refused, so a text can neither name a file nor grow in the reading.
// Throws EXmlReadError, whose message names `source` and the place of the fault.
TXmlDocument ReadXml(std::string_view text, std::string_view source);

constexpr std::string_view IllegalCharacterMessage = "Illegal character";

// The declaration, then the elements indented by two blanks a level, lines ending with LF.
// Throws IllegalCharacterMessage for a control character that XML cannot carry.
std::string WriteXml(const TXmlDocument& document);

}  // namespace kestu
