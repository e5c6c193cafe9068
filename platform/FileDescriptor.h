#pragma once

#include <unistd.h>

#include <utility>

namespace kestu {

// Owns a descriptor, or -1 for none.
class TFileDescriptor {
 public:
  TFileDescriptor() = default;
  explicit TFileDescriptor(int descriptor) : FDescriptor(descriptor) {}
  TFileDescriptor(TFileDescriptor&& other) noexcept : FDescriptor(std::exchange(other.FDescriptor, -1)) {}
  TFileDescriptor& operator=(TFileDescriptor other) noexcept {
    std::swap(FDescriptor, other.FDescriptor);
    return *this;
  }
  ~TFileDescriptor() {
    if (IsOpen()) close(FDescriptor);
  }

  int Get() const { return FDescriptor; }
  bool IsOpen() const { return FDescriptor >= 0; }

 private:
  int FDescriptor = -1;
};

}  // namespace kestu
