#include "driver/CommandText.h"

#include <algorithm>

#include "platform/Text.h"

namespace kestu {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string RemoveDeclarations(std::string_view text) {
  constexpr std::string_view Opening = "<?xml";
  constexpr std::string_view Closing = "?>";
  std::string result;
  while (true) {
    const std::size_t start = text.find(Opening);
    const std::size_t end = start == npos ? npos : text.find(Closing, start + Opening.size());
    if (end == npos) return result.append(text);
    result += text.substr(0, start);
    text.remove_prefix(end + Closing.size());
  }
}

std::string RemoveSpaceBetweenTags(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t close = text.find('>'); close != npos; close = text.find('>')) {
    result += text.substr(0, close + 1);
    text.remove_prefix(close + 1);
    const std::size_t next = text.find_first_not_of(" \t\n\v\f\r");
    if (next != npos && text[next] == '<') text.remove_prefix(next);
  }
  return result.append(text);
}

std::string EscapeApostrophesInValues(std::string text) {
  if (text.find('\'') == npos) return text;
  std::string result;
  bool inTag = false;
  bool inValue = false;
  for (const char c : text) {
    if (!inValue && (c == '<' || c == '>')) inTag = c == '<';
    if (inTag && c == '"') inValue = !inValue;
    result += inValue && c == '\'' ? "&apos;" : std::string_view(&c, 1);
  }
  return result;
}

}  // namespace

std::string CommandText(TXmlNode command) {
  TXmlDocument document = NewXmlDocument();
  document.AppendChild(std::move(command));
  return NormalizeCommandText(XmlToText(document));
}

std::string NormalizeCommandText(std::string_view text) {
  std::string line = StripLineBreaks(RemoveSpaceBetweenTags(RemoveDeclarations(text)));
  // Left as it is, an apostrophe would end the value that apostrophes are about to enclose.
  line = EscapeApostrophesInValues(std::move(line));
  std::ranges::replace(line, '"', '\'');
  return line;
}

TXmlDocument CompactXmlDocument(const TXmlDocument& document) {
  return ParseXmlText(RemoveSpaceBetweenTags(XmlToText(document)));
}

std::string EscapeLtGt(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, '<', "&lt;"), '>', "&gt;");
}

std::string EscapeAttributeValue(std::string_view value) {
  if (std::ranges::any_of(value, IsControl)) throw Exception(IllegalCharacterMessage);
  return ReplaceAll(ReplaceAll(EscapeLtGt(ReplaceAll(value, '&', "&amp;")), '\'', "&apos;"), '"', "&quot;");
}

}  // namespace kestu
