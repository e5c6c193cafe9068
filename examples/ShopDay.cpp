// A shop's day through the driver, as a 1C script would make the calls, against a simulated register.
// Prints each call, what went over the wire and the document that came back.
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "tests/support/Iconv.h"
#include "tests/support/SimulatedRegister.h"
#include "tests/support/StandInHost.h"
#include "tests/support/TempHome.h"

namespace {

using namespace standin;

class TShop {
 public:
  // Calls a method and gives its parameters as they came back: that is where the host gets its answers.
  TCall Call(std::string_view method, const TValues& params) {
    fmt::print("\n=== {}\n", method);
    TCall call = FDriver.Call(method, params);
    for (const TExchange& exchange : Ecr.TakeExchanges()) {
      if (exchange.Command.empty()) continue;
      fmt::print("  -> {}\n  <- {}\n", exchange.Command, From1251(exchange.AnswerBytes));
    }
    // A method that fails answers False, and GetLastError says why.
    if (!call.Succeeded()) throw std::runtime_error(FDriver.LastError());

    for (std::size_t i = 0; i < params.size(); ++i) {
      if (params[i] == TValue("") && call.Params[i] != params[i]) fmt::print("{}\n", call.Text(i));
    }
    return call;
  }

  TSimulatedRegister Ecr;

 private:
  TLibrary FLibrary{DRIVER_LIBRARY};
  TAddIn FDriver{FLibrary, "fr_kestu1c8x4n"};
};

constexpr const char* Cashier = R"(
<InputParameters>
  <Parameters CashierName="Иванова А. П." CashierINN="500100732259"/>
</InputParameters>)";

// The code under the bottle's Data Matrix, 0104600000000008215abc, in Base64.
constexpr const char* MarkingRequest = R"(
<RequestKM GUID="7B1D0E0A-5C3E-4F6B-9A55-0D2C8E1F4A11" MarkingCode="MDEwNDYwMDAwMDAwMDAwODIxNWFiYw=="
           PlannedStatus="1" Quantity="1" MeasureOfQuantity="0"/>)";

constexpr const char* Receipt = R"(
<CheckPackage>
  <Parameters OperationType="1" TaxationSystem="0" CashierName="Иванова А. П." CustomerEmail="guest@shop.example"/>
  <Positions>
    <FiscalString Name="Хлеб бородинский" Quantity="2" PriceWithDiscount="45" AmountWithDiscount="90"
                  DiscountAmount="10" VATRate="10" PaymentMethod="4" CalculationSubject="1"/>
    <FiscalString Name="Молоко 3,2%" Quantity="1" PriceWithDiscount="89.90" AmountWithDiscount="89.90"
                  VATRate="10" PaymentMethod="4" CalculationSubject="33"
                  MarkingCode="MDEwNDYwMDAwMDAwMDAwODIxNWFiYw=="/>
    <TextString Text="Спасибо за покупку!"/>
  </Positions>
  <Payments Cash="179.90"/>
</CheckPackage>)";

void RunDay() {
  TShop shop;

  // Every later call names the register by the identifier that connecting returns.
  const std::string id = shop.Call("ConnectEquipment", {"", shop.Ecr.Settings(), ""}).Text(0);
  shop.Call("OpenShift", {id, Cashier, ""});

  // Marked goods can be sold only once their code has been requested and confirmed.
  shop.Call("OpenSessionRegistrationKM", {id});
  shop.Call("RequestKM", {id, MarkingRequest, ""});
  shop.Call("GetProcessingKMResult", {id, "", 0});
  shop.Call("ConfirmKM", {id, "7B1D0E0A-5C3E-4F6B-9A55-0D2C8E1F4A11", 0});

  shop.Call("ProcessCheck", {id, /*electronically*/ false, Receipt, ""});
  shop.Call("CashInOutcome", {id, Cashier, -100.0});  // a negative amount is taken out
  shop.Call("CloseShift", {id, Cashier, ""});
  shop.Call("DisconnectEquipment", {id});
}

}  // namespace

int main() {
  try {
    const TTempHome home;  // the driver keeps its log under HOME
    RunDay();
    std::puts("\nThe day is over: every step succeeded.");
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Failed: %s\n", failure.what());
    return 1;
  }
}
