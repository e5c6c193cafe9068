// The small exchanges with the register that the operations share.
#include <thread>

#include <fmt/format.h>

#include "driver/CommandText.h"
#include "driver/Dates.h"
#include "driver/uDriver.h"

namespace kestu {
namespace {

// Of the states the register can give, this is the one that makes CancelOpenDocument act.
constexpr std::int32_t DocumentOpen = 1;
constexpr Milliseconds PrintRetryPause{750};

// The codes are not consecutive, so they are mapped one by one. Any other number throws, including
// the -1 that GetShiftInfo puts in for a missing STATE.
TShiftState ToShiftState(std::int32_t registerState) {
  switch (registerState) {
    case 0: return ShiftClosed;
    case 1: return ShiftOpen;
    case 9: return ShiftExpired;
    default: throw Exception("Ошибка при получении состояния смены");
  }
}

// The date comes in separately because GetShiftInfo may have to replace it, while the time is read
// from the source as it stands.
TBacklog ReadBacklog(const TElementReader& source, std::string_view date) {
  return {.BacklogDocumentsCounter = source.Integer("COUNT", 0),
          .BacklogDocumentFirstNumber = source.Integer("FIRST", 0),
          .BacklogDocumentFirstDateTime = JoinDateTime(date, source.Text("TIME"))};
}

}  // namespace

// Returns a reference to the link's own Answer, which later commands share. Parse or copy it
// before sending another command, as SendPayments does with its result.
const std::string& TDriver::Execute(std::string_view command, Milliseconds timeout) {
  TDevice& link = Current().GetDevice();
  link.Execute(command, timeout);
  return link.Answer;
}

// Turns an answer without the expected root into an exception with the given text, so callers can
// read attributes without testing the reader first.
TElementReader TDriver::CheckAnswer(std::string_view answer, std::string_view errorText,
                                    std::string_view rootName) {
  return TElementReader::Parse(answer, rootName).Required(errorText);
}

// Takes both strings from one reading of the clock, so date and time cannot fall on different
// sides of midnight.
void TDriver::SetClock() {
  const TNowStrings now = GetNowStrings();
  Execute(fmt::format("<SET DATE='{}' TIME='{}'/>", now.Date, now.Time));
}

void TDriver::SetCashier(const TCashier& cashier) {
  TXmlNode command = NewXmlElement("SET");
  // The INN is sent only along with a name. When the name is empty the command still goes out, but
  // with no attributes.
  if (!cashier.Name.empty()) {
    SetXmlAttribute(command, "CASHIER", cashier.Name);
    if (!cashier.Inn.empty()) SetXmlAttribute(command, "INN", cashier.Inn);
  }
  Execute(CommandText(std::move(command)));
}

TCashier TDriver::GetCashier() {
  const TElementReader answer = CheckAnswer(Execute("<GET CASHIER='?'/>"), "Ошибка получения кассира");
  return {.Name = answer.Text("CASHIER"), .Inn = answer.Text("INN")};
}

// This and the two methods below return the raw answer by value and check nothing; the parsing and
// its error text are left to the caller.
std::string TDriver::GetFNInfo() {
  return Execute("<GET INFO='F'/>");
}

std::string TDriver::GetCheckCounters() {
  return Execute("<GET INFO='1'/>");
}

std::string TDriver::GetCorrectionCheckCounters() {
  return Execute("<GET INFO='2'/>");
}

TBacklog TDriver::GetOfdBacklog() {
  const TElementReader answer = CheckAnswer(Execute("<GET INFO='OFD'/>"));
  return ReadBacklog(answer, answer.Text("DATE"));
}

TShiftInfo TDriver::GetShiftInfo() {
  const TElementReader answer = CheckAnswer(Execute("<GET INFO='0'/>"));
  const TElementReader backlog = answer.Child("OFD");
  const std::string date = backlog.Text("DATE");
  // A date of "2000-00-00" is treated like an empty one. Both are replaced by "1970-01-01", so the
  // joined date and time always has a real calendar date.
  const bool hasDate = !date.empty() && date != "2000-00-00";
  TShiftInfo shift{ReadBacklog(backlog, hasDate ? date : "1970-01-01")};
  shift.ShiftNumber = answer.Integer("SHIFT", 0);
  shift.ShiftClosingCheckNumber = answer.Integer("COUNT", 0);
  shift.CheckNumber = answer.Integer("FD", 0);
  shift.ShiftState = ToShiftState(answer.Integer("STATE", -1));
  shift.CashBalance = answer.Child("CASH").Int64("TOTAL", 0);
  return shift;
}

std::int32_t TDriver::GetPrinterLineLength() {
  return CheckAnswer(Execute("<GET PRINTER='?'/>")).Integer("LENGTH", 0);
}

std::int32_t TDriver::GetCurrentDocumentState() {
  // A missing STATE is read as 0, which CancelOpenDocument takes for no open document.
  return CheckAnswer(Execute("<GET DOC='0'/>"), "Ошибка при получении статуса текущего документа")
      .Integer("STATE", 0);
}

// Asks first and sends the cancel only when a document is open. The result tells the caller
// whether something was really dropped.
TOpenDocument TDriver::CancelOpenDocument() {
  if (GetCurrentDocumentState() != DocumentOpen) return TOpenDocument::None;
  Execute("<DO CHECK='CANCEL'/>");
  return TOpenDocument::Cancelled;
}

void TDriver::PrintLastDocument() {
  try {
    Execute("<PRINT/>");
  } catch (const std::exception&) {
    // One more try after a pause of 750 ms. A second failure is not caught and reaches the caller,
    // although the document itself has already been made.
    std::this_thread::sleep_for(PrintRetryPause);
    Execute("<PRINT/>");
  }
}

}  // namespace kestu
