#include "driver/ElementReader.h"

#include "platform/ProcessWide.h"

namespace kestu {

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

}  // namespace kestu
