#pragma once

#include <string>

#include "platform/BlockChannel.h"

namespace kestu {

enum class TStopBits { One, OneAndAHalf, Two };

struct TLineSettings {
  unsigned BaudRate = 0;
  int DataBits = 0;
  char Parity = 'N';  // none, odd, even, mark or space, by the first letter
  TStopBits StopBits = TStopBits::One;
};

// A serial port. It never becomes the controlling terminal of the host's process.
class TBlockSerial : public TBlockChannel {
 public:
  bool Connect(const std::string& path);

  // Raw bytes, without flow control.
  bool Config(const TLineSettings& settings);

  // Drops the input that is unread and the output that is unsent.
  void Purge();

 private:
  ssize_t WriteSome(std::string_view bytes) override;
};

}  // namespace kestu
