#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "driver/Transport.h"
#include "platform/BlockSocket.h"
#include "platform/Bytes.h"

namespace kestu {

enum TSocketKind { skTcp, skUdp };

// The network transport. Every failure is thrown, and leaves the object fit to be opened again.
class TSocketManager {
 public:
  explicit TSocketManager(TSocketKind kind);

  void Open();
  void Close();
  void Reconnect();

  // Throws unless Open has succeeded; cannot tell whether the peer has closed since.
  void CheckConnection() const;
  // Whether the socket is free of errors right now.
  bool IsAlive();
  std::string ErrorText() const { return Sock->LastErrorDesc(); }

  // Sends everything, in up to five attempts with a reconnect between them.
  void WriteString(std::string_view bytes);
  void WriteBytes(const TBytes& bytes);
  // Sends everything, in one attempt over the present connection.
  void WriteMore(std::string_view bytes);

  // All that comes until the peer closes or stays silent for the time-out.
  std::string ReadAll(Milliseconds timeout);
  std::string ReadCount(std::size_t count, Milliseconds timeout);
  // The first batch that comes.
  TBytes ReadBytes(Milliseconds timeout);

  std::string Host;
  int Port = 0;

 private:
  static constexpr Milliseconds ConnectionTimeout{10000};
  static constexpr Milliseconds Timeout{10000};

  static Milliseconds OrDefault(Milliseconds timeout) {
    return timeout == DefaultTimeout ? Timeout : timeout;
  }
  std::size_t AwaitBytes(std::size_t count, Milliseconds timeout);

  std::unique_ptr<TBlockSocket> Sock;
  bool Connected = false;
};

}  // namespace kestu
