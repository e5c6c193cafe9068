/*
 * Supplies the calls that tests make to the driver: connecting, building a receipt of a given
 * size, and a table of sample calls. The table holds placeholders for the device identifier and
 * the settings. Prepare sets the shift and swaps them for real values, so Connect has to come
 * first to provide the identifier.
 */
#include "tests/support/SampleCalls.h"

#include <stdexcept>

#include <fmt/format.h>

namespace standin {
namespace {

// Stand in the table for what is known only at run time.
const TValue Device = "$device";
// Compared as a whole value in Prepare, so it must differ from the real arguments in the table.
const TValue Settings = "$settings";

// Fills the places of output parameters; Prepare leaves it alone.
const TValue Out = "as passed";

const TValue Input =
    R"(<InputParameters><Parameters CashierName="Иванова" TimeSynchronization="True"/></InputParameters>)";

const TValue Fiscal = R"(<ParametersFiscal CashierName="Иванова" KKTNumber="1" INN="7701234567"/>)";

// Serves both as a sale and as a correction, which is why it carries CorrectionData. The second
// position has no price, so the cash of 50 matches the first alone. The Base64 values are short
// texts: MDE= is "01", MDI= is "02" and MDM= is "03".
const TValue Receipt = R"(<CheckPackage>
  <Parameters CashierName="Иванова" OperationType="1" CustomerEmail="a@shop.example">
    <CorrectionData Type="0" Date="2024-03-05T00:00:00"/>
    <CustomerDetail INN="500100732259"/>
  </Parameters>
  <Positions>
    <FiscalString Name="Хлеб" Quantity="1" PriceWithDiscount="50" AmountWithDiscount="50" DiscountAmount="5" VATRate="10"/>
    <FiscalString Name="Квас" Quantity="0.5" VATRate="20" MarkingCode="MDE=">
      <GoodCodeData ITF14="MDI="/>
      <IndustryAttribute AttributeValue="mode=horeca"/>
    </FiscalString>
    <TextString Text="Спасибо"/>
    <Barcode Type="QR" ValueBase64="MDM="/>
  </Positions>
  <Payments Cash="50"/>
</CheckPackage>)";

}  // namespace

// The driver writes the new identifier into the first parameter, which is read back from the call.
// Extra settings are inserted as ready XML among the parameters.
std::string Connect(TAddIn& driver, const TSimulatedRegister& ecr, std::string_view moreSettings) {
  const TCall call = driver.Call("ConnectEquipment", {"", ecr.Settings(moreSettings), ""});
  if (!call.Succeeded()) throw std::runtime_error("cannot connect: " + driver.LastError());
  return call.Text(0);
}

std::string SampleReceipt(int positions) {
  std::string text = R"(<CheckPackage><Parameters CashierName="Иванова" OperationType="1"/><Positions>)";
  for (int i = 1; i <= positions; ++i) {
    text += fmt::format(
        R"(<FiscalString Name="Хлеб бородинский, партия {}" Quantity="1" PriceWithDiscount="50.00" )"
        R"(AmountWithDiscount="50.00" VATRate="10" PaymentMethod="4" CalculationSubject="1" MeasureOfQuantity="0"/>)",
        i);
  }
  // The payment equals the sum of the positions, 150 for three, and the number in each name makes
  // the positions differ.
  return text + fmt::format(R"(</Positions><Payments Cash="{}"/></CheckPackage>)", 50 * positions);
}

TValues TSampleCall::Prepare(TSimulatedRegister& ecr, const std::string& deviceId) const {
  // Sets the flag directly, so no shift document arises and the shift number and counters stay as
  // they were.
  ecr.Change([this](TRegisterModel& model) { model.ShiftOpen = NeedsOpenShift; });
  // Works on a copy, so the shared table keeps its placeholders and a call can be prepared again
  // for another register.
  TValues params = Params;
  for (TValue& param : params) {
    if (param == Device) param = deviceId;
    if (param == Settings) param = ecr.Settings();
  }
  return params;
}

const std::vector<TSampleCall>& SampleCalls() {
  // Built on first use and kept until the program ends, so references to it stay valid. OpenShift
  // alone wants a closed shift, because the register refuses to open one twice.
  static const std::vector<TSampleCall> calls = {
      {"Connect", "ConnectEquipment", {Out, Settings, Out}},
      {"Test", "EquipmentTest", {Out, Settings, Out, Out}},
      {"Registration", "OperationFN", {Device, 1, Fiscal}},
      {"Reregistration", "OperationFN", {Device, 2, Fiscal}},
      {"DriveClosing", "OperationFN", {Device, 3, Fiscal}},
      {"OpenShift", "OpenShift", {Device, Input, Out}, /*NeedsOpenShift=*/false},
      {"CloseShift", "CloseShift", {Device, Input, Out}},
      {"Receipt", "ProcessCheck", {Device, false, Receipt, Out}},
      {"Correction", "ProcessCorrectionCheck", {Device, false, Receipt, Out}},
      {"Text",
       "PrintTextDocument",
       {Device, R"(<Document><Positions><TextString Text="А"/></Positions></Document>)"}},
      {"Cash", "CashInOutcome", {Device, Input, 100.5}},
      {"XReport", "PrintXReport", {Device, Input}},
      {"Status", "GetCurrentStatus", {Device, Input, Out}},
      {"Settlements", "ReportCurrentStatusOfSettlements", {Device, Input, Out}},
      {"Drawer", "OpenCashDrawer", {Device}},
      {"LineLength", "GetLineLength", {Device, Out}},
      {"Copy", "PrintCheckCopy", {Device, "100"}},
      {"OpenMarking", "OpenSessionRegistrationKM", {Device}},
      {"CloseMarking", "CloseSessionRegistrationKM", {Device}},
      {"RequestKM",
       "RequestKM",
       {Device, R"(<RequestKM GUID="1" MarkingCode="MDE=" PlannedStatus="1"/>)", Out}},
      {"ConfirmKM", "ConfirmKM", {Device, "1", 0}},
  };
  return calls;
}

}  // namespace standin
