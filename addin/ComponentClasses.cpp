#include "addin/ComponentClasses.h"

#include <algorithm>

#include "platform/ProcessWide.h"

namespace kestu {

void TNCList::Add(TNativeComponents componentClass) {
  FClasses.push_back(std::move(componentClass));

  std::u16string names;
  for (const TNativeComponents& each : FClasses) {
    if (!names.empty()) names += u'|';
    names += each.ExtensionName;
  }
  // A list that has outgrown the buffer leaves there the last one that fitted.
  if (names.size() < ClassNamesBuffer.size()) std::ranges::copy(names, ClassNamesBuffer.begin());
}

const TNativeComponents* TNCList::Find(std::u16string_view name) const {
  const auto found = std::ranges::find(FClasses, name, &TNativeComponents::ExtensionName);
  return found != FClasses.end() ? &*found : nullptr;
}

TNCList& ComponentClasses() {
  static const TImmortal<TNCList> classes;
  return *classes;
}

}  // namespace kestu
