#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/Deadline.h"
#include "platform/FileDescriptor.h"

namespace kestu {

// What a socket and a serial port share: blocking transfers with time-outs over a non-blocking
// descriptor. A signal never cuts a wait short. A failure is not thrown but kept in LastError.
class TBlockChannel {
 public:
  virtual ~TBlockChannel() = default;

  bool IsOpen() const { return FDescriptor.IsOpen(); }
  void Close();

  bool CanWrite(Milliseconds timeout);

  // Sends all the bytes, waiting for room when there is none, or answers false.
  bool SendBuffer(std::string_view bytes, Milliseconds timeout);

  // The number of bytes waiting, once it has reached `count`, the time is up or the peer has closed.
  std::size_t WaitForData(std::size_t count, Milliseconds timeout);
  std::size_t WaitingData() { return WaitForData(1, Milliseconds::zero()); }

  // Up to `limit` bytes, as soon as there are any; none when the time is up or the peer has closed.
  std::string RecvBuffer(std::size_t limit, Milliseconds timeout);

  // Of the latest operation: 0, an errno value, or a code of the derived class or of its user.
  int LastError = 0;

 protected:
  int Descriptor() const { return FDescriptor.Get(); }
  void Attach(TFileDescriptor descriptor);
  void DropInput();

  // Sets LastError and answers false.
  bool Fail(int error);

 private:
  // One write(2), or what stands for it.
  virtual ssize_t WriteSome(std::string_view bytes) = 0;

  bool ReadSome(TDeadline deadline);
  std::size_t Buffered() const { return FInput.size() - FTaken; }

  TFileDescriptor FDescriptor;
  // Input is read in large pieces, since a datagram that is read in part is lost.
  std::string FInput;
  std::size_t FTaken = 0;
  bool FInputEnded = false;  // the peer has closed, and all that it sent has been read
};

}  // namespace kestu
