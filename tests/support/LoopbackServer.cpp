/*
 * Runs a small TCP server in a thread of its own, which accepts one connection at a time, gathers
 * bytes until the scanner sees a whole command, asks the responder and sends its reply in the
 * manner requested. The list of clients and the stop flag are shared with the destructor under a
 * lock, which is released while a client is served so that the destructor can break in.
 */
#include "tests/support/LoopbackServer.h"

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace standin {
namespace {

// Follows the nesting of tags. A command escapes every "<" and ">" that is not a tag's.
class TCommandScanner {
 public:
  // "<" adds one, "</" takes two off and "/>" takes one off. For <A><B/></A> the depth goes 1, 2,
  // 1, 2, 0. The state outlives the call because a tag may be split between two pieces.
  void Feed(std::string_view bytes) {
    for (const char c : bytes) {
      // Recorded even for an ETB, so a trailing ETB keeps the command open, while FPrevious skips
      // it and still pairs "<" with "/" across it.
      FLast = c;
      if (c == Etb) continue;
      if (c == '<') ++FDepth;
      if (c == '/' && FPrevious == '<') FDepth -= 2;
      if (c == '>' && FPrevious == '/') --FDepth;
      FPrevious = c;
    }
  }

  bool Complete() const { return FDepth <= 0 && FLast == '>'; }

 private:
  int FDepth = 0;
  char FPrevious = 0;
  char FLast = 0;
};

// A send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished client
// into a false result instead of a signal that would end the process.
bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = TEMP_FAILURE_RETRY(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (sent < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void Dribble(int socket, std::string_view bytes) {
  const int on = 1;
  // Without this the kernel could gather the single bytes into larger segments.
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  for (const char& byte : bytes) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SendAll(socket, {&byte, 1});
  }
}

}  // namespace

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

TLoopbackServer::TLoopbackServer(TResponder responder)
    : FResponder(std::move(responder)), FListener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = LoopbackAddress(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // Port 0 lets the system choose a free port, and getsockname then tells which.
  if (bind(FListener, generic, size) != 0 || listen(FListener, SOMAXCONN) != 0 ||
      getsockname(FListener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
  }
  FPort = ntohs(address.sin_port);
  FThread = std::thread([this] { Run(); });
}

TLoopbackServer::~TLoopbackServer() {
  {
    const std::lock_guard lock(FLock);
    FStopping = true;
    shutdown(FListener, SHUT_RDWR);
    for (const int client : FClients) shutdown(client, SHUT_RDWR);
  }
  // Descriptors are closed after the join, so that none is reused while the thread still works
  // with it. A late reply is waited out here.
  FThread.join();
  for (const int client : FClients) close(client);
  close(FListener);
}

void TLoopbackServer::Run() {
  while (true) {
    const int client = accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
    std::unique_lock lock(FLock);
    // Listed before the stop flag is checked, so that the destructor closes a client accepted at
    // the last moment.
    if (client >= 0) FClients.push_back(client);
    if (FStopping) return;
    if (client < 0) continue;

    lock.unlock();
    if (Serve(client)) continue;
    lock.lock();
    // This thread alone adds clients, so the last one is still the one just served.
    FClients.pop_back();
    close(client);
  }
}

bool TLoopbackServer::Serve(int client) {
  std::string bytes;
  TCommandScanner scanner;
  std::array<char, 2048> piece{};
  while (!scanner.Complete()) {
    const ssize_t received = TEMP_FAILURE_RETRY(recv(client, piece.data(), piece.size(), 0));
    if (received <= 0) break;
    const std::string_view fresh(piece.data(), static_cast<std::size_t>(received));
    scanner.Feed(fresh);
    bytes += fresh;
  }
  // The responder also hears of an unfinished command, which lets it record the bytes.
  const TReply reply = FResponder(bytes, scanner.Complete());
  if (!scanner.Complete()) return false;

  using TManner = TReply::TManner;
  if (reply.Manner == TManner::Late) std::this_thread::sleep_for(std::chrono::seconds(11));
  if (reply.Manner == TManner::Dribble) {
    Dribble(client, reply.Bytes);
  } else {
    while (SendAll(client, reply.Bytes) && reply.Manner == TManner::Flood) {
    }
  }
  if (reply.Manner == TManner::Reset) {
    // A zero linger time makes the close that follows in Run send a reset instead of an orderly
    // end.
    const linger abortive = {.l_onoff = 1, .l_linger = 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  }
  return reply.Manner == TManner::Silence;
}

}  // namespace standin
