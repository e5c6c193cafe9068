// What the two transports agree on.
#pragma once

#include "platform/Deadline.h"

namespace kestu {

// As a time-out, stands for the transport's own.
constexpr Milliseconds DefaultTimeout = Milliseconds::zero();

// No register says this much; a peer that does would go on to exhaust the host's memory.
constexpr std::size_t MaxAnswerSize = std::size_t{16} << 20;

}  // namespace kestu
