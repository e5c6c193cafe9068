#include "framework/BaseInterfaces.h"

#include <algorithm>

#include <fmt/format.h>

namespace kestu {
namespace {

std::string InBraces(const TGuid& guid) {
  return '{' + GuidToText(guid) + '}';
}

}  // namespace

bool TClass::Implements(const TGuid& interfaceId) const {
  return std::ranges::find(Interfaces, interfaceId) != Interfaces.end();
}

TRegisteredInterfaces& TRegisteredInterfaces::Instance() {
  static const TImmortal<TRegisteredInterfaces> registry;
  return *registry;
}

void TRegisteredInterfaces::RegisterClass(const TGuid& interfaceId, TClass implementation) {
  CheckClass(interfaceId, implementation);
  AddOrReplace(interfaceId, std::move(implementation));
}

void TRegisteredInterfaces::CheckClass(const TGuid& interfaceId, const TClass& implementation) {
  const std::string& name = implementation.Name;
  if (!implementation.Implements(interfaceId)) {
    throw EInterfaceNotImplementedByClass(
        fmt::format("Class {} does not implement interface {}", name, InBraces(interfaceId)));
  }
  if (!implementation.IsInterfacedObject2 && !implementation.IsComponent) {
    throw EClassIsNotInherited(
        fmt::format("Class {} is nor a descendant of TInterfacedObject2 nor TComponent", name));
  }
  if (implementation.Implements(ISingletonInterface::Id) && !implementation.IsSingletonInterfaced) {
    throw EClassIsNotInherited(fmt::format("Class {} is not derived from TSingletonInterfaced class", name));
  }
}

void TRegisteredInterfaces::AddOrReplace(const TGuid& interfaceId, TClass implementation) {
  FPairs.With([&](TClassInterfacePairs& pairs) {
    const auto pair = std::ranges::find(pairs, interfaceId, &TClassInterfacePair::InterfaceId);
    if (pair != pairs.end()) {
      pair->Class = std::move(implementation);
    } else {
      pairs.push_back({interfaceId, std::move(implementation)});
    }
  });
}

std::optional<TClassInterfacePair> TRegisteredInterfaces::FindPair(const TGuid& interfaceId) {
  return FPairs.With([&](const TClassInterfacePairs& pairs) {
    const auto pair = std::ranges::find(pairs, interfaceId, &TClassInterfacePair::InterfaceId);
    return pair != pairs.end() ? std::optional(*pair) : std::nullopt;
  });
}

TInterfacePtr TRegisteredInterfaces::GetInstance(const TGuid& interfaceId) {
  const auto pair = FindPair(interfaceId);
  if (!pair) throw ENoInterfaceForClass("No class registered for interface " + InBraces(interfaceId));
  // Outside the locks: a constructor may ask the registry for another service.
  TInterfacePtr object = pair->Class.Obtain();
  if (pair->Class.IsComponent && !pair->Class.Implements(ISingletonInterface::Id)) {
    FOwner.With([&](TComponent& owner) { owner.InsertComponent(object); });
  }
  return object;
}

}  // namespace kestu
