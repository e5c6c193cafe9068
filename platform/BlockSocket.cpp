#include "platform/BlockSocket.h"

#include <netdb.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fmt/format.h>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kestu {
namespace {

// Negative, to stay clear of errno.
constexpr int HostNotFound = -1;
constexpr int PortOutOfRange = -2;

std::string Reason(int error) {
  switch (error) {
    case HostNotFound: return "адрес не найден";
    case PortOutOfRange: return "номер порта должен быть от 1 до 65535";
    case ECONNREFUSED: return "в соединении отказано";
    case ETIMEDOUT: return "истекло время ожидания";
    case ECONNRESET:
    case EPIPE: return "соединение разорвано";
    case ENETUNREACH:
    case EHOSTUNREACH: return "адрес недоступен";
    default: return SystemErrorText(error);
  }
}

// The resolver reads a group with a leading zero as octal, and would take 127.0.0.010 for 127.0.0.8.
std::string WithoutLeadingZeros(const std::string& host) {
  const bool fourGroups = std::ranges::count(host, '.') == 3 &&
                          std::ranges::all_of(host, [](char c) { return IsDigit(c) || c == '.'; });
  if (!fourGroups) return host;
  std::string address;
  for (const char c : host) {
    if (IsDigit(c) && (address == "0" || address.ends_with(".0"))) address.pop_back();
    address += c;
  }
  return address;
}

// The outcome, as an errno value, of a connect that is under way.
int AwaitConnection(int socket, TDeadline deadline) {
  const short events = WaitForEvents(socket, POLLOUT, deadline);
  if (events == 0) return ETIMEDOUT;
  if (events == POLLOUT) return 0;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

bool TBlockSocket::Connect(const std::string& host, int port, Milliseconds timeout) {
  Close();
  FHost = host;
  FPort = port;
  // The resolver would take such a number modulo 65536.
  if (port < 1 || port > 65535) return Fail(PortOutOfRange);

  const TDeadline deadline(timeout);
  addrinfo hints{};
  hints.ai_flags = AI_NUMERICSERV;
  hints.ai_socktype = FType;
  addrinfo* first = nullptr;
  if (getaddrinfo(WithoutLeadingZeros(host).c_str(), fmt::format_int(port).c_str(), &hints, &first) != 0) {
    return Fail(HostNotFound);
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);

  for (const addrinfo* address = first; address != nullptr; address = address->ai_next) {
    if (ConnectTo(*address, deadline)) return true;
  }
  return false;
}

bool TBlockSocket::ConnectTo(const addrinfo& address, TDeadline deadline) {
  TFileDescriptor candidate(socket(address.ai_family, FType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!candidate.IsOpen()) return Fail(errno);
  int error = connect(candidate.Get(), address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
  if (error == EINPROGRESS || error == EINTR) error = AwaitConnection(candidate.Get(), deadline);
  if (error != 0) return Fail(error);
  Attach(std::move(candidate));
  return true;
}

ssize_t TBlockSocket::WriteSome(std::string_view bytes) {
  return send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string TBlockSocket::LastErrorDesc() const {
  if (LastError == 0) return {};
  return fmt::format("Ошибка связи с {}:{}: {}", FHost, FPort, Reason(LastError));
}

}  // namespace kestu
