/*
 * Exercises the TCP and UDP paths of TPortManager against a simulated register or bare loopback
 * sockets, checking how reads end, how failures are worded and when a broken connection is
 * replaced. In the fixture, Ask sets up a reply, opens the port and sends a command, and the test
 * then reads the answer or compares the text of the failure. Where a test needs a peer that is
 * deaf, resets midway or speaks UDP, it works a TBoundSocket by hand.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <future>

#include <fmt/format.h>

#include "driver/uDevice.h"
#include "tests/support/SimulatedRegister.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

using namespace standin;
using namespace std::chrono_literals;
using TManner = TReply::TManner;

// A loopback socket that is bound, so that its port is taken, and nothing more.
struct TBoundSocket {
  // Binding to port 0 lets the system pick a free port, so getsockname has to write the chosen one
  // back into Address before Port can report it.
  explicit TBoundSocket(int type, const char* host = "127.0.0.1") : Socket(socket(AF_INET, type, 0)) {
    inet_pton(AF_INET, host, &Address.sin_addr);
    socklen_t size = sizeof Address;
    EXPECT_EQ(bind(Socket.Get(), Generic(), size), 0);
    getsockname(Socket.Get(), Generic(), &size);
  }
  sockaddr* Generic() { return reinterpret_cast<sockaddr*>(&Address); }
  // The address holds the port in network byte order; read raw on a little-endian host, 8080
  // (0x1F90) would come out as 36895 (0x901F).
  int Port() const { return ntohs(Address.sin_port); }

  TFileDescriptor Socket;
  sockaddr_in Address = LoopbackAddress(0);
};

class Socket : public testing::Test {
 protected:
  // The reply is set before the command goes out, so that the register cannot answer with its
  // usual one first.
  void Ask(std::string_view answer, TManner manner) {
    Ecr.AnswerWith("", answer, manner);
    Port.Open();
    Port.WriteBytes(RawStringToBytes("<PRINT/>"));
  }

  std::string ReadFailure(int count, Milliseconds timeout) {
    return FailureOf([&] { Port.ReadString(count, timeout); });
  }

  TSimulatedRegister Ecr;
  // Declared after Ecr because its initialiser asks Ecr for the port, and members are initialised
  // in order of declaration.
  TPortManager Port{"127.0.0.1", Ecr.Port(), skTcp};
};

TEST_F(Socket, AnAnswerEndsWithACloseOrWithSilence) {
  for (const std::size_t size : {1U, 128U, 129U, 200'000U}) {
    Ask(std::string(size, 'x'), TManner::Close);
    EXPECT_EQ(Port.ReadString(-1, DefaultTimeout), std::string(size, 'x'));
  }
  Ask("<OK A='slowly'/>", TManner::Dribble);
  EXPECT_EQ(Port.ReadString(-1, DefaultTimeout), "<OK A='slowly'/>");
  // The peer keeps the connection open here, so the read ends by timeout; bytes that came before
  // it make a complete answer, not a failure.
  Ask("<OK/>", TManner::Silence);
  EXPECT_EQ(Port.ReadString(-1, 1s), "<OK/>");

  // With no bytes at all, a close, a reset and a silence give the same message.
  for (const TManner manner : {TManner::Close, TManner::Reset, TManner::Silence}) {
    Ask("", manner);
    EXPECT_EQ(ReadFailure(-1, 20ms), "Нет данных для чтения");
  }
}

TEST_F(Socket, AnAnswerMayHaveSixteenMiBAndNoMore) {
  // The limit is inclusive: 16 << 20 is 16,777,216 bytes and is still returned whole.
  Ask(std::string(16 << 20, 'x'), TManner::Close);
  EXPECT_EQ(Port.ReadString(-1, DefaultTimeout).size(), 16 << 20);
  Ask(std::string(4096, 'x'), TManner::Flood);
  EXPECT_EQ(ReadFailure(-1, DefaultTimeout), "Ошибка протокола обмена");
}

TEST_F(Socket, CountedReadsWaitForTheirBytes) {
  Ask("1234567", TManner::Silence);
  EXPECT_EQ(Port.ReadString(2, DefaultTimeout), "12");
  // Five bytes are left, so asking for six fails but consumes none of them: the next read still
  // begins at '3'. A count of 0 then takes whatever is left.
  EXPECT_EQ(ReadFailure(6, 5ms), "Количество запрошенных для чтения данных превышает размер данных в буфере");
  EXPECT_EQ(Port.ReadBytes(1, DefaultTimeout), TBytes{'3'});
  EXPECT_EQ(Port.ReadBytes(0, DefaultTimeout), RawStringToBytes("4567"));
  EXPECT_EQ(ReadFailure(1, 5ms), "Превышен таймаут чтения сокета");
  EXPECT_EQ(FailureOf([this] { Port.ClearInput(); }), "Превышен таймаут чтения сокета");
  // One layer down, a count of 0 does not mean "the rest" but is an error.
  EXPECT_EQ(FailureOf([this] { Port.Socket->ReadCount(0, 5ms); }), "Ошибка. Получено 0 байт");
}

TEST_F(Socket, AFailedConnectNamesThePeerAndLeavesThePortClosed) {
  // Bound but not listening, so a connect is refused, and no other program can take the port
  // meanwhile.
  const TBoundSocket deaf(SOCK_STREAM);
  TPortManager port("127.0.0.1", deaf.Port(), skTcp);
  EXPECT_EQ(FailureOf([&] { port.Open(); }),
            fmt::format("Ошибка связи с 127.0.0.1:{}: в соединении отказано", deaf.Port()));
  EXPECT_FALSE(port.Connected());
  EXPECT_EQ(FailureOf([&] { port.WriteString("x"); }),
            "Ошибка команды CheckConnection .Соединение не установлено");
  EXPECT_EQ(FailureOf([] { TPortManager("", 1, skTcp).Open(); }), "Ошибка связи с :1: адрес не найден");
}

TEST_F(Socket, AnAddressPaddedWithZerosIsDecimal) {
  // Read as octal, 010 would be 8 and 00100 would be 64, and the connect would go to an address
  // other than this listener's.
  const TBoundSocket till(SOCK_STREAM, "127.0.100.10");
  ASSERT_EQ(listen(till.Socket.Get(), SOMAXCONN), 0);
  for (const char* host : {"127.0.100.010", "127.000.00100.10"}) {
    EXPECT_EQ(FailureOf([&] { TPortManager(host, till.Port(), skTcp).Open(); }), "no failure");
  }
}

TEST_F(Socket, AWriteToAResetConnectionReconnectsAndRaisesNoSignal) {
  // The default action of SIGPIPE ends the process, so a write that raised it would kill the test
  // run.
  ASSERT_NE(std::signal(SIGPIPE, SIG_DFL), SIG_ERR);
  Ask("", TManner::Reset);
  ReadFailure(-1, DefaultTimeout);  // takes the reset, so that the next write meets a broken pipe
  EXPECT_FALSE(Port.Connected());
  Ecr.Behave();
  Port.WriteString("<PRINT/>");
  EXPECT_TRUE(Port.Connected());
  EXPECT_EQ(Port.ReadString(-1, DefaultTimeout), "<OK/>");
}

TEST_F(Socket, ALaterPieceOfACommandDoesNotReconnect) {
  TBoundSocket peer(SOCK_STREAM);
  ASSERT_EQ(listen(peer.Socket.Get(), 1), 0);
  // The thread owns the listener so that it can close it before reading. Once it has 536 bytes it
  // returns, and closing the client with input still unread makes the system send a reset instead
  // of an orderly end.
  const auto reset = std::async(std::launch::async, [listener = std::move(peer.Socket)]() mutable {
    const TFileDescriptor client(accept(listener.Get(), nullptr, nullptr));
    listener = {};  // a reconnect would be refused, and say so
    std::array<char, 536> firstPiece{};
    recv(client.Get(), firstPiece.data(), firstPiece.size(), MSG_WAITALL);
  });
  // More than the system buffers, so that some piece has to meet the reset.
  const std::string command(8 << 20, 'x');
  EXPECT_EQ(FailureOf([&] { TDevice("127.0.0.1", peer.Port(), 0).Execute(command); }),
            fmt::format("Ошибка связи с 127.0.0.1:{}: соединение разорвано", peer.Port()));
}

TEST_F(Socket, AWriteWaitsForRoomAndSendsEverything) {
  const std::string command = "<SET A='" + std::string(8 << 20, 'x') + "'/>";
  Port.Open();
  Port.WriteString(command);
  EXPECT_EQ(Port.ReadString(-1, 60s), "<OK/>");
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of eight MiB on a
  // mismatch.
  EXPECT_TRUE(Ecr.TakeCommands() == TTexts{command});
}

TEST_F(Socket, SignalsDoNotCutAWaitShort) {
  struct sigaction action {};
  // Installed without SA_RESTART, so that a signal makes a blocked system call return EINTR
  // instead of resuming unseen.
  action.sa_handler = [](int) {};
  sigaction(SIGUSR1, &action, nullptr);
  std::atomic<bool> done = false;
  const auto pest = std::async(std::launch::async, [&done, reader = pthread_self()] {
    for (; !done; std::this_thread::sleep_for(200us)) pthread_kill(reader, SIGUSR1);
  });
  const std::string answer(100, 'x');
  std::string received;
  // FailureOf catches what the read throws. An exception that left the test here would skip the
  // line that sets done, and the destructor of pest would wait for its thread forever.
  FailureOf([&] {
    Ask(answer, TManner::Dribble);
    received = Port.ReadString(-1, DefaultTimeout);
  });
  done = true;
  EXPECT_EQ(received, answer);
}

TEST_F(Socket, HighDescriptorsWorkAndAreNotInherited) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Descriptors past 1023 do not fit the fd_set of select, and reaching them may need the soft
  // limit raised to the hard one.
  limit.rlim_cur = limit.rlim_max;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  std::vector<TFileDescriptor> taken;
  while (taken.emplace_back(open("/dev/null", O_RDONLY)).Get() < 1100) ASSERT_TRUE(taken.back().IsOpen());

  Port.Open();
  // A new descriptor gets the lowest free number, which after the loop is the one following the
  // last taken.
  EXPECT_EQ(fcntl(taken.back().Get() + 1, F_GETFD), FD_CLOEXEC);
  Port.WriteString("<PRINT/>");
  EXPECT_EQ(Port.ReadString(-1, DefaultTimeout), "<OK/>");
}

TEST(UdpSocket, ADatagramLongerThanAChunkArrivesWhole) {
  TBoundSocket peer(SOCK_DGRAM);
  TPortManager port("127.0.0.1", peer.Port(), skUdp);
  port.Open();
  std::string datagram(300, 'x');
  port.WriteString(datagram);
  socklen_t size = sizeof peer.Address;
  // Overwrites peer.Address with the sender's address, which is where the answer goes; peer.Port()
  // no longer gives the peer's own port after this.
  ASSERT_EQ(recvfrom(peer.Socket.Get(), datagram.data(), datagram.size(), 0, peer.Generic(), &size), 300);
  sendto(peer.Socket.Get(), datagram.data(), datagram.size(), 0, peer.Generic(), size);
  EXPECT_EQ(port.ReadString(-1, 100ms), datagram);
}

}  // namespace
}  // namespace kestu
