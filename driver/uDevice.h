#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver/uPortManager.h"

namespace kestu {

// The command protocol of a register: one XML command, one XML answer, Windows-1251 on the wire and
// UTF-8 on this side of it.
class TDevice {
 public:
  // Over TCP. A `port2` above 0 is a second connection that is only opened and closed with the first.
  TDevice(const std::string& host, int port, int port2);
  explicit TDevice(TPortManager port) : Port(std::move(port)) {}

  void Open();
  void Close();

  // Sends one command, over a fresh connection unless the port is serial, and keeps the register's reply
  // in Answer. Throws when the link fails, the register refuses the command or the reply is no answer.
  void Execute(std::string_view command, Milliseconds timeout = DefaultTimeout);

  // What an error number of the register means.
  static std::string ErrorText(std::int32_t code);

  std::string Answer;
  bool ExtLog = false;  // trace the exchange in the log

 private:
  void Send(std::string_view command);
  void SendPiece(std::string_view piece, bool isFirst);
  std::string Receive(Milliseconds timeout);
  void WriteLog(std::string_view direction, std::string_view bytes, bool isError) const;

  TPortManager Port;
  std::optional<TPortManager> Port2;
};

// The XOR of all the bytes. Throws when there are none.
std::uint8_t XorLrc(std::string_view bytes);

}  // namespace kestu
