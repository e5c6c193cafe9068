#include "framework/BaseSyncObjects.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>

#include <fmt/format.h>

#include "platform/Environment.h"
#include "platform/ProcessWide.h"
#include "platform/Text.h"

namespace kestu {
namespace {

constexpr mode_t OwnerOnly = 0600;

}  // namespace

std::string GetLibraryFileName() {
  static const TImmortal<TGuarded<std::string>> cache;
  std::string path = cache->Copy();
  if (path.empty()) {
    // Asked outside the lock, because the loader takes a lock of its own.
    path = GetModulePath();
    cache->With([&](std::string& cached) { cached = path; });
  }
  return path;
}

TEvent::TEvent(bool manualReset, bool initialState, std::string name)
    : Name(std::move(name)),
      FManualReset(manualReset),
      FHandle(eventfd(initialState ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void TEvent::SetEvent() {
  eventfd_write(FHandle.Get(), 1);
}

void TEvent::ResetEvent() {
  TakeSignal();
}

bool TEvent::WaitFor(Milliseconds timeout) {
  const TDeadline deadline(timeout);
  while ((WaitForEvents(FHandle.Get(), POLLIN, deadline) & POLLIN) != 0) {
    if (FManualReset || TakeSignal()) return true;  // otherwise another waiter was quicker
  }
  return false;
}

bool TEvent::TakeSignal() {
  eventfd_t signals = 0;
  return eventfd_read(FHandle.Get(), &signals) == 0;
}

TMutex::TMutex(std::string name)
    : FName(std::move(name)),
      FHandle(sem_open(FName.c_str(), O_CREAT | O_EXCL, OwnerOnly, 0)),
      FOwner(FHandle != SEM_FAILED) {
  if (FOwner) return;
  FHandle = sem_open(FName.c_str(), 0);
  FAlreadyExists = FHandle != SEM_FAILED;
}

TMutex::~TMutex() {
  if (FHandle != SEM_FAILED) sem_close(FHandle);
  if (FOwner) sem_unlink(FName.c_str());
}

void TMutex::Release() {
  if (FHandle != SEM_FAILED) sem_post(FHandle);
}

bool TMutex::AcquireWhenFree() {
  return FHandle != SEM_FAILED && sem_trywait(FHandle) == 0;
}

std::string TMutex::ToString() const {
  return fmt::format("Mutex: [{}] Owner: {} AlreadyExists: {}", FName, BooleanWord(FOwner),
                     BooleanWord(FAlreadyExists));
}

TSharedMemory::TSharedMemory(const std::string& name, std::uint16_t size)
    : FName(name.empty() || name.starts_with('/') ? name : '/' + name),
      FSize(size),
      FDescriptor(shm_open(FName.c_str(), O_RDWR, 0)) {
  if (!FDescriptor.IsOpen()) {
    FDescriptor = TFileDescriptor(shm_open(FName.c_str(), O_RDWR | O_CREAT, OwnerOnly));
    FCreated = FDescriptor.IsOpen();
  }
  // Touching a mapping beyond the block's end would kill the host, so a block left short is not kept.
  if (FDescriptor.IsOpen() && ftruncate(FDescriptor.Get(), FSize) != 0) FDescriptor = {};
}

TSharedMemory::~TSharedMemory() {
  if (FCreated) shm_unlink(FName.c_str());
}

void* TSharedMemory::Map() const {
  void* address = mmap(nullptr, FSize, PROT_READ | PROT_WRITE, MAP_SHARED, FDescriptor.Get(), 0);
  return address != MAP_FAILED ? address : nullptr;
}

void TSharedMemory::Unmap(void* address) const {
  if (address != nullptr) munmap(address, FSize);
}

std::string TSharedMemory::ToString() const {
  return fmt::format("{} {:08X} {}", FName, static_cast<std::uint32_t>(FDescriptor.Get()), FCreated ? -1 : 0);
}

}  // namespace kestu
