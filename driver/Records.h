// What the operations pass to one another.
#pragma once

#include <cstdint>
#include <string>

namespace kestu {

// The kinds of receipt.
enum TOperationType : std::uint8_t { Income = 1, IncomeReturn = 2, Payout = 3, PayoutReturn = 4 };

struct TCashier {
  std::string Name;
  std::string Inn;
};

// The documents not yet passed to the fiscal data operator.
struct TBacklog {
  std::int32_t DocumentsCounter = 0;
  std::int32_t DocumentFirstNumber = 0;
  std::string DocumentFirstDateTime;
};

// The host's numbers for the state of a shift.
enum TShiftState : std::int32_t { ShiftClosed = 1, ShiftOpen = 2, ShiftExpired = 3 };

struct TShiftInfo {
  std::int32_t ShiftNumber = 0;
  std::int32_t CheckNumber = 0;  // of the latest fiscal document
  std::int32_t ShiftClosingCheckNumber = 0;
  TShiftState ShiftState = ShiftClosed;
  TBacklog Backlog;
  std::int64_t CashBalance = 0;  // in hundredths
};

}  // namespace kestu
