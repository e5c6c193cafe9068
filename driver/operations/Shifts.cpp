// Opening and closing a shift.
#include <fmt/format.h>

#include "addin/Common.Log.h"
#include "driver/Money.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"
#include "platform/Numbers.h"
#include "platform/Unicode.h"

namespace kestu {

// What the register says of the document that opened or closed a shift, and of its fiscal drive after.
struct TDriver::TShiftDocument {
  void Report(TXmlNode& parameters, TShiftState state, const std::string& dateTime) const;

  // The numbers stay texts, just as the register gave them, and serve only for reporting and for
  // looking up the document's time.
  std::string Number;
  std::string ShiftNumber;
  // A bit set read through TDriveFlagBit: 5 means bits 0 and 2, so error and overflow are reported
  // but fail is not.
  std::int32_t DriveFlags = 0;
  std::string DriveValidUntil;
};

namespace {

// These are bit positions 0, 1 and 2, not masks, so the order of the names is part of their
// meaning.
enum TDriveFlagBit { DriveError, DriveFail, DriveOverflow };

constexpr std::string_view BadCountersMessage = "Некорректная XML структура в ответе ККТ";

// One number of a pair such as "12|3"; 0 when the text is no pair.
std::int64_t CounterPart(std::string_view text, bool second) {
  const std::size_t bar = text.find('|');
  // An absent attribute ends here as well, so a counter the register leaves out counts as 0, while
  // a part that is there but is no number throws.
  if (bar == std::string_view::npos) return 0;
  const std::string_view part = second ? text.substr(bar + 1) : text.substr(0, bar);
  const auto number = ParseInt64(part);
  if (!number) ThrowInvalidInteger(part);
  return *number;
}

// The register keeps the counters of the four operation types as two groups of pairs.
struct TCounterPlace {
  std::string_view Element;
  std::string_view Group;
  // Picks the number after the bar when true and the one before it when false.
  bool Second;
};

// With "12|3" as the COUNT of INCOME, type 1 gets 12 and type 2 gets 3. The order of the rows is
// the order of the elements in the output.
constexpr TCounterPlace CounterPlaces[] = {
    {"CountersOperationType1", "INCOME", false},
    {"CountersOperationType2", "INCOME", true},
    {"CountersOperationType3", "PAYOUT", false},
    {"CountersOperationType4", "PAYOUT", true},
};

std::int64_t Counter(const TElementReader& counters, const TCounterPlace& place, std::string_view name) {
  return CounterPart(counters.Child(place.Group).Text(name), place.Second);
}

// Works in two passes: the first proves that all groups are there and sums the counts, the second
// writes the elements. A missing group is thus found before any counter is written.
void ReportCounters(TXmlNode& parameters, const TElementReader& checks, const TElementReader& corrections) {
  std::int64_t documents = 0;
  for (const TCounterPlace& place : CounterPlaces) {
    if (!checks.Child(place.Group) || !corrections.Child(place.Group)) throw Exception(BadCountersMessage);
    for (const TElementReader& counters : {checks, corrections}) {
      // The total takes in both plain and correction receipts of all four types, eight counts in
      // all. The built-in reports an overflow instead of letting signed addition run into
      // undefined behaviour.
      if (__builtin_add_overflow(documents, Counter(counters, place, "COUNT"), &documents)) {
        throw Exception(BadCountersMessage);
      }
    }
  }
  SetXmlAttribute(parameters, "DocumentsCounter", documents);

  for (const TCounterPlace& place : CounterPlaces) {
    parameters.AppendChild(NewXmlElement(
        place.Element,
        {
            {"CheckCount", Counter(checks, place, "COUNT")},
            {"TotalChecksAmount", FromHundredths(Counter(checks, place, "TOTAL"))},
            {"CorrectionCheckCount", Counter(corrections, place, "COUNT")},
            {"TotalCorrectionChecksAmount", FromHundredths(Counter(corrections, place, "TOTAL"))},
        }));
  }
}

}  // namespace

// The state and the time come from the caller, because the answers kept in this record do not hold
// them.
void TDriver::TShiftDocument::Report(TXmlNode& parameters, TShiftState state,
                                     const std::string& dateTime) const {
  SetXmlAttributes(parameters, {
                                   {"ShiftNumber", ShiftNumber},
                                   {"ShiftState", state},
                                   {"DateTime", dateTime},
                                   {"FNError", IsBitSet(DriveFlags, DriveError)},
                                   {"FNFail", IsBitSet(DriveFlags, DriveFail)},
                                   {"FNOverflow", IsBitSet(DriveFlags, DriveOverflow)},
                               });
  // A date that is too short, or none at all, leaves the attribute out instead of producing a
  // broken one. "2026-05-31" is reported as "2026-05-31T00:00:00".
  if (Utf8Length(DriveValidUntil) >= IsoDateLength) {
    SetXmlAttribute(parameters, "FNValidityDate",
                    fmt::format("{}T00:00:00", Utf8Prefix(DriveValidUntil, IsoDateLength)));
  }
}

// Common to opening and closing; action goes straight into the SHIFT attribute.
TDriver::TShiftDocument TDriver::MakeShiftDocument(std::string_view action,
                                                   const TElementReader& parameters) {
  TXmlNode command = NewXmlElement("DO", {{"SHIFT", action}});
  AddElemFromAttr(parameters, command, "SaleAddress", "T1009");
  AddElemFromAttr(parameters, command, "SaleLocation", "T1187");

  // The cashier is set before the shift command goes out, so that it is in force for the document
  // being made.
  SetCashier(CashierOf(parameters));
  const TElementReader document = CheckAnswer(Execute(CommandText(std::move(command))));
  // The drive is asked after the document, so its flags already reflect it. If this query fails
  // the method throws, though the shift has been opened or closed by then.
  const TElementReader drive = CheckAnswer(GetFNInfo(), "Ошибка получения состояния ФН");
  return {.Number = document.Text("FD"),
          .ShiftNumber = document.Text("SHIFT"),
          .DriveFlags = drive.Integer("FLAG", -1),  // a drive that does not say is not taken for sound
          .DriveValidUntil = drive.Text("VALID")};
}

void TDriver::OpenShift(const TXmlDocument& input, TXmlDocument& output) {
  CancelOpenDocument();
  const TElementReader parameters = InputParameters(input);
  if (parameters.Boolean("TimeSynchronization", false)) {
    try {
      SetClock();
    } catch (const std::exception& failure) {
      // A clock that cannot be set is only logged, and the shift is opened all the same.
      Log::WriteError("TDriver.OpenShift", failure.what());
    }
  }
  const TShiftDocument document = MakeShiftDocument("OPEN", parameters);
  // The time is looked up by document number, since the answer to the shift command is not used
  // for it.
  document.Report(AppendOutputParameters(output), ShiftOpen, GetDocumentDateTime(document.Number));
  if (PrintRequired(parameters)) PrintLastDocument();
}

void TDriver::CloseShift(const TXmlDocument& input, TXmlDocument& output) {
  CancelOpenDocument();
  const TElementReader parameters = InputParameters(input);
  const TShiftDocument document = MakeShiftDocument("CLOSE", parameters);
  // The counters are fetched once the shift is closed. Neither parse is checked here: the required
  // CASH element and the test of groups in ReportCounters catch an answer without the expected
  // content.
  const auto checks = TElementReader::Parse(GetCheckCounters(), "OK");
  const auto corrections = TElementReader::Parse(GetCorrectionCheckCounters(), "OK");

  TXmlNode& report = AppendOutputParameters(output);
  document.Report(report, ShiftClosed, GetDocumentDateTime(document.Number));
  const TElementReader cash = checks.Child("CASH").Required(BadCountersMessage);
  SetXmlAttribute(report, "CashBalance", FromHundredths(cash.Int64("TOTAL", 0)));
  SetBacklogAttributes(report, GetOfdBacklog());
  ReportCounters(report, checks, corrections);

  // Printing comes last, so a printer failure cannot keep the report from being filled in.
  if (PrintRequired(parameters)) PrintLastDocument();
}

}  // namespace kestu
