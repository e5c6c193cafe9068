#include "platform/BlockChannel.h"

#include <poll.h>

#include <array>
#include <cerrno>

namespace kestu {
namespace {

bool IsTransient(int error) {
  return error == EAGAIN || error == EINTR;
}

}  // namespace

void TBlockChannel::Attach(TFileDescriptor descriptor) {
  FDescriptor = std::move(descriptor);
  DropInput();
  FInputEnded = false;
  LastError = 0;
}

void TBlockChannel::Close() {
  Attach({});
}

void TBlockChannel::DropInput() {
  FInput.clear();
  FTaken = 0;
}

bool TBlockChannel::Fail(int error) {
  LastError = error;
  return false;
}

bool TBlockChannel::CanWrite(Milliseconds timeout) {
  LastError = 0;
  if (!IsOpen()) return Fail(EBADF);
  const short events = WaitForEvents(Descriptor(), POLLOUT, TDeadline(timeout));
  return (events & ~POLLOUT) != 0 ? Fail(EPIPE) : events != 0;
}

bool TBlockChannel::SendBuffer(std::string_view bytes, Milliseconds timeout) {
  LastError = 0;
  const TDeadline deadline(timeout);
  while (!bytes.empty()) {
    if (const ssize_t sent = WriteSome(bytes); sent >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (!IsTransient(errno)) {
      return Fail(errno);
    } else if (deadline.Passed() || WaitForEvents(Descriptor(), POLLOUT, deadline) == 0) {
      return Fail(ETIMEDOUT);
    }
  }
  return true;
}

bool TBlockChannel::ReadSome(TDeadline deadline) {
  if (!IsOpen()) return Fail(EBADF);
  if (FInputEnded) return false;
  constexpr std::size_t LargestDatagram = 65536;
  std::array<char, LargestDatagram> piece;  // NOLINT(*-member-init): read fills what is used
  while (const short events = WaitForEvents(Descriptor(), POLLIN | POLLRDHUP, deadline)) {
    const ssize_t received = read(Descriptor(), piece.data(), piece.size());
    if (received >= 0) {
      // A peer's close often comes with its last bytes. Seeing it here spares two calls a connection.
      FInputEnded = (events & POLLRDHUP) != 0 && received < std::ssize(piece);
      FInput.append(piece.data(), static_cast<std::size_t>(received));
      return received > 0;
    }
    if (!IsTransient(errno)) return Fail(errno);
    if (deadline.Passed()) break;
  }
  return false;
}

std::size_t TBlockChannel::WaitForData(std::size_t count, Milliseconds timeout) {
  LastError = 0;
  const TDeadline deadline(timeout);
  while (Buffered() < count && ReadSome(deadline)) {
  }
  return Buffered();
}

std::string TBlockChannel::RecvBuffer(std::size_t limit, Milliseconds timeout) {
  WaitForData(limit > 0 ? 1 : 0, timeout);
  std::string bytes = FInput.substr(FTaken, limit);
  FTaken += bytes.size();
  if (Buffered() == 0) DropInput();
  return bytes;
}

}  // namespace kestu
