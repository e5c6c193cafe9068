#include "driver/ElementReader.h"

#include "driver/Messages.h"
#include "platform/ProcessWide.h"

namespace kestu {
namespace {

template <class Number>
Number ConvertStrictly(const TVariant& value, std::optional<Number> (TVariant::*convert)() const,
                       Number fallback) {
  std::string text = VarToStrNormalized(value);
  if (text.empty()) return fallback;
  const std::optional<Number> number = (TVariant(std::move(text)).*convert)();
  if (!number) ThrowParameterMismatch();
  return *number;
}

}  // namespace

TElementReader TElementReader::Parse(std::string_view text, std::string_view name) {
  auto document = std::make_shared<const TXmlDocument>(ParseXmlText(text));
  TElementReader element(*document, name);
  element.FParsed = std::move(document);
  return element;
}

TElementReader TElementReader::Required(std::string_view message) const {
  if (FElement == nullptr) throw Exception(message);
  return *this;
}

TElementReader TElementReader::Child(std::string_view name) const {
  TElementReader child = *this;
  child.FElement = FindChildNode(Children(), name);
  return child;
}

const TXmlNodeList& TElementReader::Children() const {
  static const TImmortal<TXmlNodeList> none;
  return FElement != nullptr ? FElement->ChildNodes : *none;
}

double TElementReader::StrictFloat(std::string_view name, double fallback) const {
  return ConvertStrictly(Attribute(name), &TVariant::TryAsFloat, fallback);
}

TCurrency TElementReader::StrictAmount(std::string_view name, TCurrency fallback) const {
  return ConvertStrictly(Attribute(name), &TVariant::TryAsCurrency, fallback);
}

}  // namespace kestu
