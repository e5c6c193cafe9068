#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "driver/Transport.h"
#include "platform/BlockSerial.h"
#include "platform/Bytes.h"

namespace kestu {

// The serial transport. Every failure is thrown with the text of ErrorText.
class TComm {
 public:
  // The index of a rate in the table of baud rates; that of 115200 for a rate which is not there.
  static int BaudIndexOf(int baudRate);

  // Closes the port first if it is open. Fails for an index outside its table.
  void Open();
  void Close() { Serial.Close(); }
  void Purge() { Serial.Purge(); }

  bool IsOpen() const { return Serial.IsOpen(); }
  void CheckOpen();
  std::string ErrorText() const;

  // Sends everything, in one attempt.
  void WriteString(std::string_view bytes);
  void WriteBytes(const TBytes& bytes);

  // All that comes until a pause longer than Delay, or until the time is up.
  std::string ReadAll(Milliseconds timeout);
  std::string ReadCount(std::size_t count, Milliseconds timeout);
  // ReadAll when `count` is 0, else ReadCount.
  TBytes ReadBytes(std::size_t count, Milliseconds timeout);
  std::uint8_t ReadByte(Milliseconds timeout);

  std::string PathPrefix = "/dev/ttyS";  // followed by Port, it names the device
  int Port = 0;
  int BaudIndex = 6;  // 9600
  std::uint8_t DataBits = 8;
  int ParityIndex = 0;    // none, odd, even, mark, space
  int StopBitsIndex = 0;  // one, one and a half, two
  Milliseconds Timeout{5000};
  Milliseconds Delay{5};

 private:
  Milliseconds OrDefault(Milliseconds timeout) const { return timeout == DefaultTimeout ? Timeout : timeout; }
  std::size_t WaitForData(std::size_t count, Milliseconds timeout);
  [[noreturn]] void Fail(int error);

  TBlockSerial Serial;
};

}  // namespace kestu
