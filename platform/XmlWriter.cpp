/*
 * Serialises a document into one string. WriteXml puts down the declaration and hands each top
 * node to WriteNode, which recurses through the children and passes texts and attribute values
 * through WriteEscaped. Line breaks and indentation are added only where no enclosing element
 * begins with text.
 */
#include "platform/Text.h"
#include "platform/Xml.h"

namespace kestu {
namespace {

enum class TPlace { Content, AttributeValue };

void WriteEscaped(std::string& out, std::string_view text, TPlace place) {
  const bool inValue = place == TPlace::AttributeValue;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // An XML parser turns a raw CR into LF, and raw tabs and line ends in an attribute value
      // into blanks, so these go out as character references.
      case '\r': out += "&#xD;"; break;
      case '"': out += inValue ? "&quot;" : "\""; break;
      case '\t': out += inValue ? "&#x9;" : "\t"; break;
      case '\n': out += inValue ? "&#xA;" : "\n"; break;
      default:
        if (IsControl(c)) throw Exception(IllegalCharacterMessage);
        out += c;
    }
  }
}

void StartLine(std::string& out, std::size_t depth) {
  out += '\n';
  out.append(2 * depth, ' ');
}

// `withinText`: an enclosing element begins with text, which added white space would change.
void WriteNode(std::string& out, const TXmlNode& node, std::size_t depth, bool withinText) {
  if (!node.IsElement()) {
    WriteEscaped(out, node.Value, TPlace::Content);
    return;
  }
  if (!withinText) StartLine(out, depth);
  out.append("<").append(node.Name);
  for (const auto& [name, value] : node.Attributes) {
    out.append(" ").append(name).append("=\"");
    WriteEscaped(out, value, TPlace::AttributeValue);
    out += '"';
  }
  if (node.ChildNodes.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  withinText = withinText || !node.ChildNodes.front().IsElement();
  for (const TXmlNode& child : node.ChildNodes) WriteNode(out, child, depth + 1, withinText);
  // An element with a child element and then the text "x" has a break before the child but is
  // closed right after "x", since a break there would become part of the text.
  if (!withinText && node.ChildNodes.back().IsElement()) StartLine(out, depth);
  out.append("</").append(node.Name).append(">");
}

}  // namespace

std::string WriteXml(const TXmlDocument& document) {
  constexpr std::size_t TypicalSize = 512;
  std::string out;
  out.reserve(TypicalSize);
  out += "<?xml version=\"";
  out.append(document.Version.empty() ? "1.0" : document.Version).append(R"(" encoding="utf-8"?>)");
  for (const TXmlNode& node : document.ChildNodes) WriteNode(out, node, 0, /*withinText=*/false);
  out += '\n';
  return out;
}

}  // namespace kestu
