// A registry that makes an object by the identifier of an interface that it implements.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Exception.h"
#include "platform/Guid.h"
#include "platform/ProcessWide.h"

namespace kestu {

// The root of every interface. A reference is a shared_ptr, and dynamic_pointer_cast asks it for
// another interface. Each interface has a static `Id`.
class IInterface {
 public:
  virtual ~IInterface() = default;
};
using TInterfacePtr = std::shared_ptr<IInterface>;

class TInterfacedObject2 : public virtual IInterface {};

class IInterfaceObjected : public virtual IInterface {
 public:
  static constexpr TGuid Id = {0x15F3C659, 0x98DB, 0x45C3, 0x8840'5B41CAD989CE};

  virtual TInterfacedObject2* GetObject() = 0;
};

class TInterfacedObject3 : public TInterfacedObject2, public IInterfaceObjected {
 public:
  TInterfacedObject2* GetObject() override { return this; }
};

// Marks a class that exists once in the process.
class ISingletonInterface : public virtual IInterface {
 public:
  static constexpr TGuid Id = {0x1E51D160, 0xB7FA, 0x4672, 0xB3E3'23D23BDA8B10};
};

class TSingletonInterfaced : public TInterfacedObject3 {
 public:
  // Abstract: a derived class declares its own, which returns the one instance.
  static TInterfacePtr GetSingleton() = delete;
};

// An object that lives as long as its owner, however soon its users let go of it.
class TComponent : public virtual IInterface {
 public:
  void InsertComponent(TInterfacePtr component) { FComponents.push_back(std::move(component)); }

 private:
  std::vector<TInterfacePtr> FComponents;
};

// What the registry knows of a class.
struct TClass {
  // `Offered` are the interfaces that the class may be registered for; the registry's own need no mention.
  template <class T, class... Offered>
  static TClass Of(std::string name) {
    static_assert((std::is_base_of_v<Offered, T> && ...));
    TClass result;
    result.Name = std::move(name);
    result.Interfaces = {Offered::Id...};
    if (std::is_base_of_v<IInterfaceObjected, T>) result.Interfaces.push_back(IInterfaceObjected::Id);
    if (std::is_base_of_v<ISingletonInterface, T>) result.Interfaces.push_back(ISingletonInterface::Id);
    result.IsInterfacedObject2 = std::is_base_of_v<TInterfacedObject2, T>;
    result.IsComponent = std::is_base_of_v<TComponent, T>;
    result.IsSingletonInterfaced = std::is_base_of_v<TSingletonInterfaced, T>;
    if constexpr (std::is_base_of_v<ISingletonInterface, T> && std::is_base_of_v<TSingletonInterfaced, T>) {
      result.Obtain = T::GetSingleton;
    } else {
      result.Obtain = [] { return std::make_shared<T>(); };
    }
    return result;
  }

  bool Implements(const TGuid& interfaceId) const;

  std::string Name;
  std::vector<TGuid> Interfaces;
  bool IsInterfacedObject2 = false;
  bool IsComponent = false;
  bool IsSingletonInterfaced = false;
  std::function<TInterfacePtr()> Obtain;  // a new object, or the singleton
};

struct TClassInterfacePair {
  TGuid InterfaceId;
  TClass Class;
};
using TClassInterfacePairs = std::vector<TClassInterfacePair>;

class ERegisteredInterfacesError : public Exception {
 public:
  using Exception::Exception;
};

class ENoInterfaceForClass : public ERegisteredInterfacesError {
 public:
  using ERegisteredInterfacesError::ERegisteredInterfacesError;
};

class EInterfaceNotImplementedByClass : public ERegisteredInterfacesError {
 public:
  using ERegisteredInterfacesError::ERegisteredInterfacesError;
};

class EClassIsNotInherited : public ERegisteredInterfacesError {
 public:
  using ERegisteredInterfacesError::ERegisteredInterfacesError;
};

// Any thread may call any operation.
class TRegisteredInterfaces {
 public:
  // The registry of the process.
  static TRegisteredInterfaces& Instance();

  // CheckClass, then AddOrReplace.
  void RegisterClass(const TGuid& interfaceId, TClass implementation);
  // Throws when the class cannot serve the interface.
  static void CheckClass(const TGuid& interfaceId, const TClass& implementation);
  void AddOrReplace(const TGuid& interfaceId, TClass implementation);

  std::optional<TClassInterfacePair> FindPair(const TGuid& interfaceId);

  // The singleton, or a new object; the registry keeps a new TComponent alive. Throws ENoInterfaceForClass.
  TInterfacePtr GetInstance(const TGuid& interfaceId);

 private:
  TGuarded<TClassInterfacePairs> FPairs;
  TGuarded<TComponent> FOwner;
};

}  // namespace kestu
