// Thin wrappers over the system's synchronisation services, offered to drivers. None of them throws:
// on an object that could not be opened the operations do nothing.
#pragma once

#include <semaphore.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/Deadline.h"
#include "platform/FileDescriptor.h"

namespace kestu {

// The path that the host loaded the library from; empty when the loader cannot tell.
std::string GetLibraryFileName();

// An event of this process. The system has no named events, so the name is only a label.
class TEvent {
 public:
  TEvent(bool manualReset, bool initialState, std::string name = {});

  void SetEvent();
  void ResetEvent();
  // False when the time runs out. Unless it is reset by hand, the event lets one waiter through.
  bool WaitFor(Milliseconds timeout);

  const std::string Name;

 private:
  bool TakeSignal();

  bool FManualReset;
  TFileDescriptor FHandle;
};

// A lock that its holder may enter again.
class TCriticalSection {
 public:
  void Enter() { FLock.lock(); }
  void Leave() { FLock.unlock(); }

 private:
  std::recursive_mutex FLock;
};

// A named semaphore shared between processes. The object that creates it starts out holding it and
// removes the name when destroyed.
class TMutex {
 public:
  explicit TMutex(std::string name);
  TMutex(const TMutex&) = delete;
  TMutex& operator=(const TMutex&) = delete;
  ~TMutex();

  void Release();
  // Never blocks; answers whether the semaphore was free and is now held.
  bool AcquireWhenFree();

  const std::string& GetName() const { return FName; }
  bool Owner() const { return FOwner; }
  bool AlreadyExists() const { return FAlreadyExists; }
  std::string ToString() const;

 private:
  std::string FName;
  sem_t* FHandle;
  bool FOwner;
  bool FAlreadyExists = false;
};

// A named block of memory shared between processes. The object that creates it removes the name when
// destroyed.
class TSharedMemory {
 public:
  TSharedMemory(const std::string& name, std::uint16_t size);
  TSharedMemory(const TSharedMemory&) = delete;
  TSharedMemory& operator=(const TSharedMemory&) = delete;
  ~TSharedMemory();

  // Null when the block cannot be mapped.
  void* Map() const;
  void Unmap(void* address) const;

  bool Created() const { return FCreated; }
  std::string ToString() const;

 private:
  std::string FName;
  std::uint16_t FSize;
  bool FCreated = false;
  TFileDescriptor FDescriptor;
};

}  // namespace kestu
