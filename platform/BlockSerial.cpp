#include "platform/BlockSerial.h"

// The kernel's own terminal interface: <termios.h> has no way to ask for 14400 or 56000 baud.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace kestu {
namespace {

tcflag_t SizeFlags(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

tcflag_t ParityFlags(char parity) {
  switch (parity) {
    case 'O': return PARENB | PARODD;
    case 'E': return PARENB;
    case 'M': return PARENB | CMSPAR | PARODD;
    case 'S': return PARENB | CMSPAR;
    default: return 0;
  }
}

}  // namespace

bool TBlockSerial::Connect(const std::string& path) {
  Close();
  TFileDescriptor port(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!port.IsOpen()) return Fail(errno);
  Attach(std::move(port));
  return true;
}

bool TBlockSerial::Config(const TLineSettings& settings) {
  LastError = 0;
  termios2 line{};
  line.c_cflag = CREAD | CLOCAL | BOTHER | SizeFlags(settings.DataBits) | ParityFlags(settings.Parity);
  // One flag asks for the longer stop, which the hardware makes one and a half bits or two.
  if (settings.StopBits != TStopBits::One) line.c_cflag |= CSTOPB;
  line.c_cc[VMIN] = 1;
  line.c_ispeed = settings.BaudRate;
  line.c_ospeed = settings.BaudRate;
  return ioctl(Descriptor(), TCSETS2, &line) == 0 || Fail(errno);
}

void TBlockSerial::Purge() {
  DropInput();
  if (IsOpen()) ioctl(Descriptor(), TCFLSH, TCIOFLUSH);
}

ssize_t TBlockSerial::WriteSome(std::string_view bytes) {
  return write(Descriptor(), bytes.data(), bytes.size());
}

}  // namespace kestu
