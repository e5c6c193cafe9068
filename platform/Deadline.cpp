#include "platform/Deadline.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace kestu {

Milliseconds TDeadline::Remaining() const {
  return std::max(std::chrono::ceil<Milliseconds>(FMoment - std::chrono::steady_clock::now()),
                  Milliseconds::zero());
}

short WaitForEvents(int descriptor, short events, TDeadline deadline) {
  constexpr Milliseconds LongestWait(std::numeric_limits<int>::max());
  pollfd watch{.fd = descriptor, .events = events, .revents = 0};
  while (poll(&watch, 1, static_cast<int>(std::min(deadline.Remaining(), LongestWait).count())) < 0) {
    if (errno != EINTR) return POLLERR;
  }
  return watch.revents;
}

}  // namespace kestu
