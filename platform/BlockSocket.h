#pragma once

#include <sys/socket.h>

#include <string>

#include "platform/BlockChannel.h"

struct addrinfo;

namespace kestu {

// A client socket. It raises no SIGPIPE and is not inherited by programs that the host starts.
class TBlockSocket : public TBlockChannel {
 public:
  // Tries each address of `host`, a name or an IPv4 or IPv6 address, all within the one time-out.
  bool Connect(const std::string& host, int port, Milliseconds timeout);

  // What LastError means, with the host and port of the latest Connect.
  std::string LastErrorDesc() const;

 protected:
  explicit TBlockSocket(int type) : FType(type) {}

 private:
  ssize_t WriteSome(std::string_view bytes) override;
  bool ConnectTo(const addrinfo& address, TDeadline deadline);

  int FType;
  std::string FHost;
  int FPort = 0;
};

class TTCPBlockSocket : public TBlockSocket {
 public:
  TTCPBlockSocket() : TBlockSocket(SOCK_STREAM) {}
};

class TUDPBlockSocket : public TBlockSocket {
 public:
  TUDPBlockSocket() : TBlockSocket(SOCK_DGRAM) {}
};

}  // namespace kestu
