#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "addin/XmlRoutines.h"
#include "framework/uCommonUtils.h"

namespace kestu {

// Reads an element of an input document or of an answer. The element may be absent, and then reads as
// one with no attributes and no children. A view: the document must outlive it.
class TElementReader {
 public:
  TElementReader(const TXmlNode& element) : FElement(&element) {}
  // The top-level element of that name.
  TElementReader(const TXmlDocument& document, std::string_view name)
      : FElement(FindChildNode(document.ChildNodes, name)) {}

  explicit operator bool() const { return FElement != nullptr; }

  // This element, which has to be there; otherwise throws `message`.
  TElementReader Required(std::string_view message) const;

  TElementReader Child(std::string_view name) const;
  const TXmlNodeList& Children() const;
  std::string Content() const { return FElement != nullptr ? FElement->TextContent() : ""; }

  // Attributes. One that is absent or does not convert gives the fallback.
  std::string Text(std::string_view name) const { return Attribute(name).AsString(); }
  std::int32_t Integer(std::string_view name, std::int32_t fallback) const {
    return VarToIntDef(Attribute(name), fallback);
  }
  std::int64_t Int64(std::string_view name, std::int64_t fallback) const {
    return VarToInt64Def(Attribute(name), fallback);
  }
  double Float(std::string_view name, double fallback) const {
    return VarToFloatDef(Attribute(name), fallback);
  }
  TCurrency Amount(std::string_view name, TCurrency fallback = {}) const {
    return VarToCurrDef(Attribute(name), fallback);
  }
  bool Boolean(std::string_view name, bool fallback) const { return VarToBoolDef(Attribute(name), fallback); }

 private:
  explicit TElementReader(const TXmlNode* element) : FElement(element) {}
  TVariant Attribute(std::string_view name) const { return GetXmlAttribute(FElement, name); }

  const TXmlNode* FElement;
};

// The top-level element of a text, together with the document that holds it.
class TParsedElement : public TElementReader {
 public:
  // Throws when the text is not XML; a top-level element of another name only leaves this one absent.
  TParsedElement(std::string_view text, std::string_view name)
      : TParsedElement(std::make_unique<TXmlDocument>(ParseXmlText(text)), name) {}

 private:
  TParsedElement(std::unique_ptr<TXmlDocument> document, std::string_view name)
      : TElementReader(*document, name), FDocument(std::move(document)) {}

  std::unique_ptr<TXmlDocument> FDocument;
};

}  // namespace kestu
