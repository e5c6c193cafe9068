#include "platform/Deadline.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace kestu {

TDeadline::TDeadline(Milliseconds fromNow)
    : FMoment(std::chrono::steady_clock::now() +
              std::min(fromNow, Milliseconds(std::numeric_limits<int>::max()))) {}

Milliseconds TDeadline::Remaining() const {
  return std::max(std::chrono::ceil<Milliseconds>(FMoment - std::chrono::steady_clock::now()),
                  Milliseconds::zero());
}

short WaitForEvents(int descriptor, short events, TDeadline deadline) {
  pollfd watch{.fd = descriptor, .events = events, .revents = 0};
  while (poll(&watch, 1, static_cast<int>(deadline.Remaining().count())) < 0) {
    if (errno != EINTR) return POLLERR;
  }
  return watch.revents;
}

}  // namespace kestu
