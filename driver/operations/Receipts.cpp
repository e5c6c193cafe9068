// Receipts and correction receipts.
#include <vector>

#include <fmt/format.h>

#include "driver/Money.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"
#include "platform/Text.h"

namespace kestu {
namespace {

// The fiscal drive signs the receipt before the register answers.
constexpr Milliseconds ReceiptEndTimeout{20000};

// Stands for an absent attribute when passed as the default of a read, so a host that really sends
// -1 is treated as one that sent nothing.
constexpr std::int32_t NotGiven = -1;

// Each pair is a register tag and the attribute of Parameters that fills it. They go into the
// header command itself, not into the separate ADD commands.
constexpr TTagSource HeaderTags[] = {{"T1009", "SaleAddress"},
                                     {"T1187", "SaleLocation"},
                                     {"T1036", "AutomatNumber"},
                                     {"T1117", "SenderEmail"}};

// Only the date of birth carries a third entry, a converter that is applied to the text before it
// is sent.
constexpr TTagSource CustomerTags[] = {
    {"T1227", "Info"},
    {"T1228", "INN"},
    {"T1243", "DateOfBirth", DateToDots},
    {"T1244", "Citizenship"},
    {"T1245", "DocumentTypeCode"},
    {"T1246", "DocumentData"},
    {"T1254", "Address"},
};

constexpr TTagSource OperationalTags[] = {
    {"T1273", "DateTime"}, {"T1271", "OperationID"}, {"T1272", "OperationData"}};

// The size of this table is also the test of completeness in SendAdditionalData, so another row
// here would become a third part that must be present.
constexpr TTagSource UserTags[] = {{"T1085", "Name"}, {"T1086", "Value"}};

// The Parameters element of a receipt, with the attributes that more than one step needs.
struct TReceipt {
  TElementReader Parameters;
  bool IsCorrection;
  TOperationType OperationType;
  bool GroupingPositions;
  bool OperationOnline;
  // The trimmed e-mail, or the trimmed phone when there is no e-mail; empty when the host gave
  // neither. It is sent once, either in the header or as additional data, depending on
  // OperationOnline.
  std::string CustomerContact;
};

struct TElectronicPaymentInfo {
  // Defaults to minus one whole unit rather than zero, so a missing amount stays distinct from an
  // amount of 0.
  TCurrency Amount;
  std::int32_t PaymentMethod;
  std::string Identifiers;
  std::string AdditionalInformation;
};

// Gathers the attributes that steer several later steps. ProcessCheck calls it before it cancels
// the open document, so a bad operation type is refused while that document is still untouched.
TReceipt ReadReceipt(const TElementReader& parameters, bool isCorrection) {
  const std::int32_t operationType = parameters.Integer("OperationType", 0);
  // The range check is what makes the cast to TOperationType below valid, so a new operation type
  // has to lie between these two ends.
  if (operationType < Income || operationType > PayoutReturn) ThrowParameterMismatch();
  std::string contact(Trim(parameters.Text("CustomerEmail")));
  // The contact is already trimmed here, so an e-mail of blanks alone counts as none and the phone
  // takes its place.
  if (contact.empty()) contact = Trim(parameters.Text("CustomerPhone"));
  return {.Parameters = parameters,
          .IsCorrection = isCorrection,
          .OperationType = static_cast<TOperationType>(operationType),
          .GroupingPositions = parameters.Boolean("GroupingPositionsWhenPrinting", false),
          .OperationOnline = parameters.Boolean("OperationOnline", false),
          .CustomerContact = contact};
}

// Reads the list in the order of the input and passes over elements of other names. The result may
// be empty, in which case SendPayments leaves the whole BPAYS part out.
std::vector<TElectronicPaymentInfo> ReadElectronicPayments(const TElementReader& list) {
  std::vector<TElectronicPaymentInfo> payments;
  for (const TXmlNode& node : list.Children()) {
    if (!SameAsciiText(node.Name, "ElectronicPayment")) continue;
    const TElementReader payment(node);
    payments.push_back({.Amount = payment.StrictAmount("Amount", TCurrency::Whole(NotGiven)),
                        .PaymentMethod = payment.Integer("PaymentMethod", NotGiven),
                        .Identifiers = payment.Text("Identifiers"),
                        .AdditionalInformation = payment.Text("AdditionalInformation")});
  }
  return payments;
}

// Puts the type of the correction straight into the header, while the date and number of its basis
// go one level deeper, inside T1174.
void AddCorrectionBasis(TXmlNode& header, const TElementReader& correction) {
  if (const std::int32_t type = correction.Integer("Type", NotGiven); type != NotGiven) {
    AddTextElement(header, "T1173", fmt::to_string(type));
  }
  TXmlNode& basis = header.AppendChild(NewXmlElement("T1174"));
  // Only the date part is sent: "2024-03-15T10:20:00" becomes "2024-03-15". A shorter or empty
  // text is passed on as it is, since substr from position 0 does not throw.
  basis.AppendChild(NewTextElement("T1178", correction.Text("Date").substr(0, IsoDateLength)));
  AddTextElement(basis, "T1179", correction.Text("Number"));
}

// Builds the command that starts the document. Its CHECK attribute tells the register which kind
// follows, and ProcessCheck must pick the closing commands for the same kind.
void SendReceiptHeader(TDevice& link, const TReceipt& receipt) {
  const TElementReader& parameters = receipt.Parameters;
  TXmlNode header = NewXmlElement("DO");
  if (!receipt.IsCorrection) {
    // MERGE repeats the grouping flag that ProcessCheck later hands to AddFiscalPosition, so the
    // header and the positions agree on it.
    SetXmlAttributes(header, {{"CHECK", "OPEN"}, {"MERGE", receipt.GroupingPositions ? 1 : 0}});
  } else if (const TElementReader correction = parameters.Child("CorrectionData")) {
    SetXmlAttribute(header, "CHECK", "CORR");
    AddCorrectionBasis(header, correction);
  }
  SetXmlAttribute(header, "TYPE", receipt.OperationType);
  SetXmlAttribute(header, "TAX", static_cast<std::uint8_t>(parameters.Integer("TaxationSystem", 0)));
  // A time zone of 0 is sent like any other number; only an absent one leaves the attribute out.
  if (const std::int32_t timeZone = parameters.Integer("TimeZone", NotGiven); timeZone != NotGiven) {
    SetXmlAttribute(header, "TIMEZONE", timeZone);
  }
  // For an online operation the contact belongs to the header. SendAdditionalData tests the same
  // flag the other way round, so T1008 is sent by one of the two and never by both.
  if (receipt.OperationOnline) {
    SetXmlAttribute(header, "T1125", 1);
    AddTextElement(header, "T1008", receipt.CustomerContact);
  }
  AddTags(header, parameters, HeaderTags);
  link.Execute(CommandText(std::move(header)));
}

// One command for each item that holds anything.
void SendAdditionalData(TDevice& link, const TReceipt& receipt) {
  const auto send = [&link](TXmlNode item) {
    if (item.ChildNodes.empty()) return;
    TXmlNode command = NewXmlElement("ADD", {{"DATA", ""}});
    command.AppendChild(std::move(item));
    link.Execute(CommandText(std::move(command)));
  };
  // The order of the calls below is the order in which the register gets the commands. A failing
  // one throws out of the function, and those after it are not sent.
  const TElementReader& parameters = receipt.Parameters;
  send(NewTextElement("T1192", parameters.Text("AdditionalAttribute")));
  if (!receipt.OperationOnline) send(NewTextElement("T1008", receipt.CustomerContact));
  send(NewTagGroup("T1256", parameters.Child("CustomerDetail"), CustomerTags));
  send(NewTagGroup("T1270", parameters.Child("OperationalAttribute"), OperationalTags));
  send(NewTagGroup("T1261", parameters.Child("IndustryAttribute"), IndustryTags));
  // A name without its value, or a value without its name, is no attribute.
  TXmlNode user = NewTagGroup("T1084", parameters.Child("UserAttribute"), UserTags);
  // Two children mean that both the name and the value are there. With the name alone the count is
  // 1, and nothing is sent.
  if (user.ChildNodes.size() == std::size(UserTags)) send(std::move(user));
}

// Returns the answer.
std::string SendPayments(TDevice& link, const TElementReader& payments,
                         const std::vector<TElectronicPaymentInfo>& electronic) {
  // Amounts travel as whole hundredths, so 12.50 is sent as 1250.
  const auto sum = [&payments](std::string_view name) { return ToHundredths32(payments.StrictAmount(name)); };
  TXmlNode command = NewXmlElement("DO", {
                                             {"CHECK", "PAY"},
                                             {"PA", sum("Cash")},
                                             {"PB", sum("ElectronicPayment")},
                                             {"PC", sum("PrePayment")},
                                             {"PD", sum("PostPayment")},
                                             {"PE", sum("Barter")},
                                         });
  // The list only details the electronic part; the total of that part is PB above, taken from the
  // host's own figure and not summed from the entries.
  if (!electronic.empty()) {
    TXmlNode& list = command.AppendChild(NewXmlElement("BPAYS"));
    for (const TElectronicPaymentInfo& payment : electronic) {
      TXmlNode& entry = list.AppendChild(NewXmlElement(
          "BPAY", {{"ID", payment.PaymentMethod}, {"SUM", ExactHundredthsText(payment.Amount)}}));
      AddTextElement(entry, "IDNAME", payment.Identifiers);
      AddTextElement(entry, "INFO", payment.AdditionalInformation);
    }
  }
  link.Execute(CommandText(std::move(command)));
  // Returned by value, so the caller keeps this answer even after further commands. For a
  // correction receipt it is the one that holds the final document data.
  return link.Answer;
}

// Joins three sources: the shift number from the register's current state, the address for
// inspections from the stored registration data, and the rest from the answer that completed the
// receipt.
void ReportReceipt(TXmlDocument& output, const TElementReader& closing, const TShiftInfo& shift,
                   const TRegData& data) {
  TXmlNode& report = AppendOutputParameters(output, "DocumentOutputParameters");
  SetXmlAttribute(report, "ShiftNumber", shift.ShiftNumber);
  SetXmlAttribute(report, "CheckNumber", closing.Text("FD"));
  SetXmlAttribute(report, "ShiftClosingCheckNumber", closing.Text("CHECK"));
  SetXmlAttribute(report, "AddressSiteInspections", data.T1060);
  SetXmlAttribute(report, "FiscalSign", closing.Text("FP"));
  SetXmlAttribute(report, "DateTime", JoinDateTime(closing.Text("DATE"), closing.Text("TIME")));
}

}  // namespace

// A failure leaves the document open on the register; the next operation that makes one cancels it.
void TDriver::ProcessCheck(bool electronically, const TXmlDocument& input, TXmlDocument& output,
                           bool isCorrection) {
  TDeviceDriver& instance = Current();
  TDevice& link = instance.GetDevice();
  // The line length is asked of the printer for each receipt and kept on the device instance
  // before any position is handled.
  instance.LineLength = GetPrinterLineLength();

  // The whole structure is checked before the first command that changes a document, so input
  // without one of the three required elements does not cost the register its open document. The
  // list of electronic payments is optional and is read only when the payments are sent.
  const TElementReader package(input, "CheckPackage");
  const TElementReader parameters = package.Child("Parameters").Required(BadXmlStructureMessage);
  const TElementReader positions = package.Child("Positions").Required(BadXmlStructureMessage);
  const TElementReader payments = package.Child("Payments").Required(BadXmlStructureMessage);
  const TReceipt receipt = ReadReceipt(parameters, isCorrection);

  // From here on the order of commands matters: a leftover document is cancelled, the cashier is
  // set, and only then does the header start the new document.
  CancelOpenDocument();
  SetCashier(CashierOf(parameters));
  SendReceiptHeader(link, receipt);
  // A correction receipt goes from its header straight to the additional data, without this step.
  if (!isCorrection) Execute("<DO CHECK='BEGIN'/>");
  SendAdditionalData(link, receipt);
  // Positions are sent in the order of the input, so text and barcodes keep their places between
  // the fiscal lines. Any element not named FiscalString is taken as something to print.
  for (const TXmlNode& node : positions.Children()) {
    if (SameAsciiText(node.Name, "FiscalString")) {
      AddFiscalPosition(receipt.OperationType, node, receipt.GroupingPositions);
    } else {
      PrintTextOrBarcode(node);
    }
  }
  const std::string paid =
      SendPayments(link, payments, ReadElectronicPayments(package.Child("ElectronicPaymentInfo")));

  // A correction receipt ends with its payment.
  const TElementReader closing =
      CheckAnswer(isCorrection ? paid : Execute("<DO CHECK='END'/>", ReceiptEndTimeout));
  // The END answer has already been read into closing by now, so the fiscal data does not depend
  // on what the register says to CLOSE.
  if (!isCorrection) Execute("<DO CHECK='CLOSE'/>");

  ReportReceipt(output, closing, GetShiftInfo(), instance.RegData);
  if (!electronically) PrintLastDocument();

  // A receipt that got no number and was still open has just been cancelled, not registered.
  const bool cancelled = ClearMarkingCodes() == TOpenDocument::Cancelled;
  // Both conditions are needed. A receipt with a number in FD was registered and counts as done
  // even if a document had to be cancelled, and an empty number alone is not an error here.
  if (cancelled && closing.Text("FD").empty()) throw Exception(BadAnswerMessage);
}

// Shares all steps with a plain receipt; the flag changes the header, drops BEGIN, END and CLOSE,
// and makes the payment answer the final one.
void TDriver::ProcessCorrectionCheck(bool electronically, const TXmlDocument& input, TXmlDocument& output) {
  ProcessCheck(electronically, input, output, /*isCorrection=*/true);
}

}  // namespace kestu
