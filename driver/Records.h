// What the operations pass to one another.
#pragma once

#include <cstdint>
#include <string>

namespace kestu {

// The kinds of receipt.
enum TOperationType : std::uint8_t { Income = 1, IncomeReturn = 2, Payout = 3, PayoutReturn = 4 };

// What became of a document left open on the register.
enum class TOpenDocument { None, Cancelled };

struct TCashier {
  std::string Name;
  std::string Inn;
};

// The documents not yet passed to the fiscal data operator.
struct TBacklog {
  std::int32_t BacklogDocumentsCounter = 0;
  std::int32_t BacklogDocumentFirstNumber = 0;
  std::string BacklogDocumentFirstDateTime;
};

// The host's numbers for the state of a shift.
enum TShiftState : std::int32_t { ShiftClosed = 1, ShiftOpen = 2, ShiftExpired = 3 };

struct TShiftInfo : TBacklog {
  std::int32_t ShiftNumber = 0;
  std::int32_t CheckNumber = 0;  // of the latest fiscal document
  std::int32_t ShiftClosingCheckNumber = 0;
  TShiftState ShiftState = ShiftClosed;
  std::int64_t CashBalance = 0;  // in hundredths
};

}  // namespace kestu
