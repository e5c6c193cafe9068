#pragma once

#include <mutex>
#include <new>
#include <utility>

namespace kestu {

// Holds a function-local static that is never destroyed: the host's threads and its own static
// destructors may still call the library while the process exits.
template <class T>
class TImmortal {
 public:
  TImmortal() : FValue(new (FStorage) T()) {}
  TImmortal(const TImmortal&) = delete;
  TImmortal& operator=(const TImmortal&) = delete;

  T& operator*() const { return *FValue; }
  T* operator->() const { return FValue; }

 private:
  alignas(T) unsigned char FStorage[sizeof(T)]{};
  T* FValue;
};

// A value that can be reached only while its lock is held.
template <class T>
class TGuarded {
 public:
  // Runs `action` on the value under the lock. The result is a copy, so no reference gets out.
  template <class Action>
  auto With(Action&& action) {
    const std::lock_guard lock(FLock);
    return std::forward<Action>(action)(FValue);
  }

  T Copy() {
    return With([](const T& value) { return value; });
  }

 private:
  std::mutex FLock;
  T FValue{};
};

}  // namespace kestu
