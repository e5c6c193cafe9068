#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addin/AddInLib2000.h"
#include "platform/Unicode.h"

namespace kestu {

// A component class.
struct TNativeComponents {
  std::u16string ExtensionName;
  std::function<std::unique_ptr<TCustomNativeComponent>()> Create;
};

// The classes that the host may ask for, in the order of their registration.
class TNCList {
 public:
  void Add(TNativeComponents componentClass);

  // The first class of exactly that name, or null.
  const TNativeComponents* Find(std::u16string_view name) const;

  // The names joined by "|"; a list that is too long is cut after the last whole name.
  const char16_t* ClassNames() const { return ClassNamesBuffer.data(); }

 private:
  std::vector<TNativeComponents> FClasses;
  std::array<char16_t, 1008> ClassNamesBuffer{};
};

// Written only while the library loads, and so read without a lock.
TNCList& ComponentClasses();

template <class Component>
void RegisterComponentClass() {
  ComponentClasses().Add(
      {Utf8ToUtf16(Component::ExtensionName()), TCustomNativeComponent::Create<Component>});
}

}  // namespace kestu
