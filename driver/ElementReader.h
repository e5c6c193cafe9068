#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "addin/XmlRoutines.h"
#include "framework/uCommonUtils.h"

namespace kestu {

// Reads an element of an input document or of an answer. The element may be absent, and then reads as
// one with no attributes and no children.
class TElementReader {
 public:
  // These two are views, which the document must outlive. The second finds its top-level element `name`.
  TElementReader(const TXmlNode& element) : FElement(&element) {}
  TElementReader(const TXmlDocument& document, std::string_view name)
      : FElement(FindChildNode(document.ChildNodes, name)) {}

  // The top-level element `name` of a text; it and its children keep the document alive. Throws when the
  // text is not XML.
  static TElementReader Parse(std::string_view text, std::string_view name);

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

  // For the figures of a fiscal document, where a fallback must not stand in for what was meant. Only one
  // that is absent or blank gives it; one that does not convert throws.
  double StrictFloat(std::string_view name, double fallback) const;
  TCurrency StrictAmount(std::string_view name, TCurrency fallback = {}) const;

 private:
  TVariant Attribute(std::string_view name) const { return GetXmlAttribute(FElement, name); }

  const TXmlNode* FElement;
  std::shared_ptr<const TXmlDocument> FParsed;
};

}  // namespace kestu
