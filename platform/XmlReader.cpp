/*
 * Turns XML text into a TXmlDocument with Expat. ReadXml makes a TXmlReader for a single text; its
 * constructor registers the handlers, and Read feeds in the whole text at once while Expat calls
 * them back. FOpen holds the path of open elements and FText the character data since the last
 * tag, which the next tag turns into a text node. A failure in a handler is stored, stops the
 * parser and is thrown again from Read.
 */
#include <algorithm>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>

#include <expat.h>
#include <fmt/format.h>

#include "platform/Text.h"
#include "platform/Unicode.h"
#include "platform/Xml.h"

namespace kestu {
namespace {

// Expat 2.9 deprecates the two that older releases have.
#if XML_MAJOR_VERSION * 100 + XML_MINOR_VERSION >= 209
constexpr auto CurrentLine = XML_GetCurrentLineNumber64;
constexpr auto CurrentColumn = XML_GetCurrentColumnNumber64;
#else
constexpr auto CurrentLine = XML_GetCurrentLineNumber;
constexpr auto CurrentColumn = XML_GetCurrentColumnNumber;
#endif

// By the length of the name, then by the name. Expat allows only names within the basic plane, where
// UTF-8 and UTF-16 sort alike.
std::vector<TXmlAttribute> SortedAttributes(const char** namesAndValues, std::size_t count) {
  // The views point into Expat's own memory, which is good only during the callback, so names and
  // values are copied into strings below.
  std::vector<std::tuple<std::size_t, std::string_view, const char*>> order;
  order.reserve(count);
  for (const char** pair = namesAndValues; *pair != nullptr; pair += 2) {
    order.emplace_back(Utf8Length(pair[0]), pair[0], pair[1]);
  }
  // With the length first, "b" comes before "aa".
  std::sort(order.begin(), order.end());

  std::vector<TXmlAttribute> attributes;
  attributes.reserve(count);
  for (const auto& [length, name, value] : order) attributes.push_back({std::string(name), value});
  return attributes;
}

class TXmlReader {
 public:
  explicit TXmlReader(std::string_view source) : FSource(source) {
    if (!FParser) throw std::bad_alloc();
    // The handlers get this address back, so the reader must stay where it was built.
    XML_SetUserData(FParser.get(), this);
    XML_SetXmlDeclHandler(FParser.get(), Callback<&TXmlReader::OnDeclaration>);
    XML_SetStartDoctypeDeclHandler(FParser.get(), Callback<&TXmlReader::OnDoctype>);
    XML_SetElementHandler(FParser.get(), Callback<&TXmlReader::OnStart>, Callback<&TXmlReader::OnEnd>);
    XML_SetCharacterDataHandler(FParser.get(), Callback<&TXmlReader::OnText>);
  }

  TXmlDocument Read(std::string_view text) {
    if (!std::in_range<int>(text.size())) Fail("the text is too long");
    const auto status = XML_Parse(FParser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
    // Checked before the status, because a stopped parser also reports an error, whose message
    // would hide the real cause.
    if (FFailure) std::rethrow_exception(FFailure);
    if (status != XML_STATUS_OK) Fail(XML_ErrorString(XML_GetErrorCode(FParser.get())));
    return std::move(FDocument);
  }

 private:
  // An exception must not unwind Expat's frames, so it waits in FFailure until the parser has stopped.
  template <auto Handler, class... Args>
  static void Callback(void* self, Args... args) noexcept {
    auto& reader = *static_cast<TXmlReader*>(self);
    // Expat may still deliver some callbacks after XML_StopParser, and they must not replace the
    // first failure.
    if (reader.FFailure) return;
    try {
      (reader.*Handler)(args...);
    } catch (...) {
      reader.FFailure = std::current_exception();
      XML_StopParser(reader.FParser.get(), XML_FALSE);
    }
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    // Expat counts columns from 0, the message from 1.
    throw EXmlReadError(fmt::format("In '{}' (line {} pos {}): {}", FSource, CurrentLine(FParser.get()),
                                    CurrentColumn(FParser.get()) + 1, reason));
  }

  void OnDeclaration(const char* version, const char* /*encoding*/, int /*standalone*/) {
    if (version != nullptr) FDocument.Version = version;
  }

  void OnDoctype(const char* /*name*/, const char* systemId, const char* /*publicId*/, int hasSubset) {
    if (systemId != nullptr || hasSubset != 0) Fail("a DTD is not allowed");
  }

  void OnStart(const char* name, const char** attributes) {
    if (FOpen.size() == MaxXmlDepth) Fail("elements are nested too deeply");
    // Must precede the new element, so that the text before it becomes its earlier sibling.
    EndText(/*besideElement=*/true);
    TXmlNodeList& siblings = FOpen.empty() ? FDocument.ChildNodes : FOpen.back()->ChildNodes;
    TXmlNode& element = siblings.emplace_back(TXmlNode::Element(name));
    // Expat counts names and values separately, so two attributes are reported as 4.
    const auto count = static_cast<std::size_t>(XML_GetSpecifiedAttributeCount(FParser.get()) / 2);
    element.Attributes = SortedAttributes(attributes, count);
    FOpen.push_back(&element);
  }

  void OnEnd(const char* /*name*/) {
    // An element holding nothing but blanks keeps them as its text; after a child element the same
    // blanks are dropped.
    EndText(/*besideElement=*/!FOpen.back()->ChildNodes.empty());
    FOpen.pop_back();
  }

  // One run of text can arrive in several calls.
  void OnText(const char* text, int length) { FText.append(text, static_cast<std::size_t>(length)); }

  void EndText(bool besideElement) {
    const bool isContent = besideElement ? !Trim(FText).empty() : !FText.empty();
    // At the root's start tag FOpen is empty, but Expat reports no character data outside the
    // root, so FText is empty too and back() is not reached. Content is stored untrimmed.
    if (isContent) FOpen.back()->AppendChild(TXmlNode::Text(FText));
    FText.clear();
  }

  // The encoding named here overrides the text's own declaration.
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> FParser{XML_ParserCreate("UTF-8"),
                                                                       XML_ParserFree};
  std::string_view FSource;
  TXmlDocument FDocument;
  std::vector<TXmlNode*> FOpen;  // the elements whose end tag is still to come
  std::string FText;             // gathered since the last tag
  std::exception_ptr FFailure;
};

}  // namespace

TXmlDocument ReadXml(std::string_view text, std::string_view source) {
  return TXmlReader(source).Read(text);
}

}  // namespace kestu
