#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "driver/uCommManager.h"
#include "driver/uSocketManager.h"

namespace kestu {

enum TPortKind : std::uint8_t { pkSocket, pkSerial };

// A link to a register, over a socket or a serial port. Making one connects nothing.
class TPortManager {
 public:
  // As a count, asks for the whole answer.
  static constexpr int WholeAnswer = -1;

  TPortManager(std::string host, int port, TSocketKind socketKind);
  static TPortManager CreateSerial(int port, int baudIndex, std::uint8_t dataBits, int stopBits, int parity);

  TPortKind Kind() const { return Comm ? pkSerial : pkSocket; }

  void Open();
  void Close();
  bool Connected();

  // Drops what a serial port has buffered, both ways.
  void Purge();
  // Drops unread input. A socket waits half a second for some, and throws when none comes.
  void ClearInput();

  // A serial port is purged first.
  void WriteString(std::string_view bytes);
  void WriteBytes(const TBytes& bytes);
  // Continues a write. Neither reconnects nor purges, which would lose what went before.
  void WriteMore(std::string_view bytes);

  // A serial port keeps to its own time-out.
  std::string ReadString(int count, Milliseconds timeout);
  // Without a count, a socket gives only the first batch that comes.
  TBytes ReadBytes(int count, Milliseconds timeout);

  // Exactly one of the two is present.
  std::unique_ptr<TComm> Comm;
  std::unique_ptr<TSocketManager> Socket;

 private:
  TPortManager() = default;
};

}  // namespace kestu
