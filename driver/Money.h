// The money rule: the host counts in ten-thousandths, the register in hundredths. All of it is exact;
// no amount passes through binary floating point.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Currency.h"

namespace kestu {

// To the nearest hundredth, a tie going to the even one.
std::int64_t ToHundredths(TCurrency amount);

// For the sums that the register takes as 32 bits. Throws beyond 21 474 836.47 either way.
std::int32_t ToHundredths32(TCurrency amount);

// In hundredths, not rounded: 1.005 gives "100.5".
std::string ExactHundredthsText(TCurrency amount);

// The register's hundredths as a number for the host: 250 gives "2.5".
std::string FromHundredths(std::int64_t hundredths);

// For a printed line: no sign, two decimals, at most 13 significant digits, a tie going up.
std::string PrintedAmountText(TCurrency amount);

}  // namespace kestu
