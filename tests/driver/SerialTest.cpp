/*
 * Checks the serial port, and the device protocol on top of it, against a pseudo-terminal instead
 * of hardware. NewPort opens the slave side through the code under test, while Say and Hear write
 * and read raw bytes on the master side. Where no answer is due, the port's own time-out is
 * shortened, so the failure comes quickly. asm/termbits.h supplies termios2 and clashes with
 * termios.h, so the two cannot be included together.
 */
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>

#include <cstdlib>
#include <future>

#include "driver/uDevice.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

using standin::FailureOf;
using namespace std::chrono_literals;

// A pseudo-terminal, whose master side plays the register.
class Serial : public testing::Test {
 protected:
  Serial() {
    // The slave side cannot be opened until it is unlocked. The number read next completes its
    // path under /dev/pts/.
    unlockpt(Master.Get());
    ioctl(Master.Get(), TIOCGPTN, &Number);
  }

  TPortManager NewPort(int baudIndex = 6, int stopBits = 0, int parity = 0) const {
    TPortManager port = TPortManager::CreateSerial(Number, baudIndex, 8, stopBits, parity);
    port.Comm->PathPrefix = "/dev/pts/";
    return port;
  }

  void Say(std::string_view bytes) const {
    ASSERT_EQ(write(Master.Get(), bytes.data(), bytes.size()), bytes.size());
  }

  std::string Hear(std::size_t size) const {
    std::string bytes(size, '\0');
    // Reads byte by byte, since one read may return less than was asked for; it blocks until all
    // of them have come.
    for (char& byte : bytes) EXPECT_EQ(read(Master.Get(), &byte, 1), 1);
    return bytes;
  }

  const TFileDescriptor Master{posix_openpt(O_RDWR | O_NOCTTY)};
  int Number = 0;
};

TEST_F(Serial, OpensWithTheSettingsOfItsTables) {
  TPortManager port = NewPort(TComm::BaudIndexOf(56000), /*stopBits=*/2, /*parity=*/3);
  port.Open();
  EXPECT_TRUE(port.Connected());
  // 56000 has no speed constant of its own, so the rate is read as a plain number from termios2.
  termios2 line{};
  ASSERT_EQ(ioctl(Master.Get(), TCGETS2, &line), 0);
  EXPECT_EQ(line.c_ospeed, 56000);
  // CRTSCTS is in the mask but not in the expected value, so hardware flow control must be off.
  EXPECT_EQ(line.c_cflag & (CSTOPB | CMSPAR | PARODD | CRTSCTS), CSTOPB | CMSPAR | PARODD);
  EXPECT_EQ(TComm::BaudIndexOf(12345), 12);
}

TEST_F(Serial, AFailedOpenLeavesThePortClosed) {
  EXPECT_EQ(TComm().PathPrefix, "/dev/ttyS");
  EXPECT_EQ(FailureOf([] { TPortManager::CreateSerial(9999, 6, 8, 0, 0).Open(); }),
            "Ошибка открытия порта. No such file or directory");
  // The three ports have a bad index for the speed, the stop bits and the parity. The device
  // itself exists, so the failure comes after it was found, and the port must still end up closed.
  for (TPortManager& port : std::array{NewPort(13), NewPort(6, -1), NewPort(6, 0, 5)}) {
    EXPECT_EQ(FailureOf([&] { port.Open(); }), "Ошибка открытия порта. Invalid argument");
    EXPECT_EQ(FailureOf([&] { port.WriteString("x"); }), "Порт закрыт");
    EXPECT_EQ(FailureOf([&] { port.ReadString(-1, 0ms); }), "Порт закрыт");
  }
}

TEST_F(Serial, ReadsByItsOwnTimeOutAndPurgesBeforeAWrite) {
  TPortManager port = NewPort();
  port.Open();
  // Bytes that a terminal would normally translate or swallow, such as the carriage return and
  // 0x11, must arrive unchanged.
  Say("\r\n\x03\x11"
      "5");
  EXPECT_EQ(port.Comm->ReadByte(DefaultTimeout), '\r');
  EXPECT_EQ(port.ReadBytes(3, DefaultTimeout), (TBytes{'\n', 3, 0x11}));

  port.Comm->Timeout = 20ms;
  // Only the "5" is left, so ten bytes cannot be had. The port's 20 ms overrule the hour passed
  // here.
  EXPECT_EQ(FailureOf([&] { port.ReadString(10, 1h); }),
            "Количество запрошенных для чтения данных превышает размер данных в буфере");
  // Writing throws away the unread "5"; otherwise the last read would return it instead of timing
  // out.
  port.WriteBytes({'\n', 0xFF});
  EXPECT_EQ(Hear(2), "\n\xFF");
  EXPECT_EQ(FailureOf([&] { port.ReadString(-1, 1h); }), "Превышен таймаут чтения порта");
}

TEST_F(Serial, OnlyTheFirstPieceOfACommandPurges) {
  TPortManager port = NewPort();
  port.Comm->Timeout = 20ms;
  TDevice device(std::move(port));
  device.Open();
  // A complete answer from before the command. If it were not purged, Execute would accept it as
  // the reply.
  Say("<OK/>\x03\x2A");  // stale

  // More than the 4 KiB that a terminal takes in, so that the last pieces are still on their way.
  std::string command = "x";
  std::string bytes = "x";
  // Ten pieces of 535 bytes, each with its ETB, and the final x make 5361 bytes. A purge before a
  // later piece would discard bytes still waiting to go out.
  for (int piece = 0; piece < 10; ++piece) {
    command.insert(0, 535, 'x');
    bytes.insert(0, std::string(535, 'x') + '\x17');
  }
  EXPECT_EQ(FailureOf([&] { device.Execute(command); }), "Превышен таймаут чтения порта");
  device.Close();
  EXPECT_EQ(Hear(bytes.size()), bytes);
}

TEST_F(Serial, AnAnswerNeedsBothBytesOfItsTrailer) {
  TDevice device(NewPort());
  device.Open();
  const auto failureFor = [&](std::string_view frame) {
    // The peer needs its own thread because Execute blocks until the answer comes. The future from
    // std::async waits in its destructor, so the peer has finished before the next frame is tried.
    const auto peer = std::async(std::launch::async, [&] {
      EXPECT_EQ(Hear(8), "<PRINT/>");
      Say(frame);
    });
    return FailureOf([&] { device.Execute("<PRINT/>"); });
  };
  EXPECT_EQ(failureFor("<OK/>\x03\x2A"), "no failure");
  EXPECT_EQ(device.Answer, "<OK/>");
  // One wrong byte is enough to refuse the frame, be it the second of the trailer or, in the next
  // case, the first.
  EXPECT_EQ(failureFor("<OK/>\x03\x2B"), "Ошибка протокола обмена");
  EXPECT_EQ(failureFor("<OK/>\x02\x2B"), "Ошибка протокола обмена");
  // A trailer with nothing before it is reported as empty, even though its second byte never
  // comes.
  EXPECT_EQ(failureFor("\x03"), "Пустая команда");
}

}  // namespace
}  // namespace kestu
