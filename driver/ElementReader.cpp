#include "driver/ElementReader.h"

#include "platform/ProcessWide.h"

namespace kestu {

TElementReader TElementReader::Required(std::string_view message) const {
  if (FElement == nullptr) throw Exception(message);
  return *this;
}

TElementReader TElementReader::Child(std::string_view name) const {
  return TElementReader(FindChildNode(Children(), name));
}

const TXmlNodeList& TElementReader::Children() const {
  static const TImmortal<TXmlNodeList> none;
  return FElement != nullptr ? FElement->ChildNodes : *none;
}

}  // namespace kestu
