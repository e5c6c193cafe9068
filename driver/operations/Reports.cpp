// The X report, the status and the report on the state of settlements.
#include "driver/Money.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"

namespace kestu {
namespace {

// The closing part that both status reports share. The balance is kept in hundredths, so 123456 is
// reported as 1234.56.
void ReportBacklogAndCash(TXmlNode& report, const TShiftInfo& shift) {
  SetBacklogAttributes(report, shift);
  SetXmlAttribute(report, "CashBalance", FromHundredths(shift.CashBalance));
}

std::string SettlementReportCommand(const TElementReader& parameters, const TRegData& registered) {
  // The registered text wins, and the host's attribute is used only when the register has none.
  // With "Main st. 1" registered, a different SaleAddress from the host is ignored.
  const auto registeredOr = [&parameters](const std::string& text, std::string_view attribute) {
    return text.empty() ? parameters.Text(attribute) : text;
  };
  TXmlNode command = NewXmlElement("MAKE", {{"REPORT", "Z"}});
  command.AppendChild(NewTextElement("T1009", registeredOr(registered.T1009, "SaleAddress")));
  command.AppendChild(NewTextElement("T1187", registeredOr(registered.T1187, "SaleLocation")));
  return CommandText(std::move(command));
}

}  // namespace

// The wish to print is read from the input before the first command, so a failure in reading it
// leaves the register as it was.
void TDriver::PrintXReport(const TXmlDocument& input) {
  const bool print = PrintRequired(InputParameters(input));
  CancelOpenDocument();
  Execute("<MAKE REPORT='X'/>");
  if (print) PrintLastDocument();
}

void TDriver::GetCurrentStatus(const TXmlDocument& /*input*/, TXmlDocument& output) {
  // The register is asked before the output is touched, so a failed query adds no half-filled
  // element.
  const TShiftInfo shift = GetShiftInfo();
  TXmlNode& report = AppendOutputParameters(output);
  SetXmlAttribute(report, "ShiftNumber", shift.ShiftNumber);
  SetXmlAttribute(report, "ShiftState", shift.ShiftState);
  SetXmlAttribute(report, "CheckNumber", shift.CheckNumber);
  SetXmlAttribute(report, "ShiftClosingCheckNumber", shift.ShiftClosingCheckNumber);
  ReportBacklogAndCash(report, shift);
}

void TDriver::ReportCurrentStatusOfSettlements(const TXmlDocument& input, TXmlDocument& output) {
  const TElementReader parameters = InputParameters(input);
  Execute(SettlementReportCommand(parameters, Current().RegData));
  // Asked for after the report has been made, so the shift state, backlog and cash describe the
  // register as the report left it.
  const TShiftInfo shift = GetShiftInfo();
  TXmlNode& report = AppendOutputParameters(output);
  SetXmlAttribute(report, "ShiftState", shift.ShiftState);
  ReportBacklogAndCash(report, shift);
  if (PrintRequired(parameters)) PrintLastDocument();
}

}  // namespace kestu
