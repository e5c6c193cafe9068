#pragma once

#include <chrono>

namespace kestu {

using Milliseconds = std::chrono::milliseconds;

// A moment on the monotonic clock, which neither signals nor changes of the time of day can move.
class TDeadline {
 public:
  // No further off than poll can wait, which is 24 days.
  explicit TDeadline(Milliseconds fromNow);

  // Rounded up; zero once the moment has passed.
  Milliseconds Remaining() const;
  bool Passed() const { return Remaining() == Milliseconds::zero(); }

 private:
  std::chrono::steady_clock::time_point FMoment;
};

// Waits for any of the poll `events` and answers those that came, errors included; 0 at the deadline.
short WaitForEvents(int descriptor, short events, TDeadline deadline);

}  // namespace kestu
