// The cash drawer: putting money in, taking it out, opening it.
#include <cstdlib>

#include <fmt/format.h>

#include "driver/Money.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"

namespace kestu {

void TDriver::CashInOutcome(const TXmlDocument& input, TCurrency amount) {
  if (GetShiftInfo().ShiftState == ShiftClosed) throw Exception("Смена закрыта");
  const std::int32_t hundredths = ToHundredths32(amount);
  CancelOpenDocument();
  const TElementReader parameters = InputParameters(input);

  // The cashier whom the register already holds wins over the input's.
  if (GetCashier().Name.empty()) {
    const TCashier cashier = CashierOf(parameters);
    if (cashier.Name.empty()) throw Exception("Не передан кассир");
    SetCashier(cashier);
  }

  // The sign is the amount's own, so a withdrawal that rounds to nothing goes out as -0.
  const char sign = amount.TenThousandths < 0 ? '-' : '+';
  Execute("<DO CHECK='TXT'/>");
  Execute(fmt::format("<ADD CASH='{}{}'/>", sign, std::abs(hundredths)));
  Execute("<DO CHECK='CLOSE'/>");
  if (PrintRequired(parameters)) PrintLastDocument();
}

void TDriver::OpenCashDrawer() {
  Execute("<DEVICE JOB='4'/>");
}

}  // namespace kestu
