/*
 * Plays the cash register at the level of command texts. Execute recognises a command by its
 * beginning and hands it to a helper that reads or changes the model and composes the answer.
 * Shift and document state decide what is allowed: a receipt needs an open shift, and payment
 * needs an open document. Totals change when a check is registered, which happens at END for
 * receipts and at PAY for corrections.
 */
#include "tests/support/RegisterModel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "tests/support/Iconv.h"

namespace standin {
namespace {

using TDocument = TRegisterModel::TDocument;

// Archive offsets are reported from here, not from zero, so a reader has to use the offset it was
// given: 1F20 means byte 32 of the document.
constexpr std::int64_t ArchiveOffset = 0x1F00;
const std::string Ok = "<OK/>";

enum TError {
  ShiftIsOpen = 20,
  ShiftIsClosed = 21,
  DocumentIsOpen = 22,
  NoDocument = 37,
  UnknownCommand = 99,
  NoData = 408
};

std::string Refuse(TError error) {
  return fmt::format("<ERROR No='{}'/>", static_cast<int>(error));
}

// Looks into the command without copying it, so the text must outlive this object.
class TCommand {
 public:
  explicit TCommand(std::string_view text) : FText(text) {}

  // The register ignores letter case.
  bool Is(std::string_view start) const {
    // Only the command is converted to upper case, so "start" must already be in capitals. A
    // command shorter than "start" does not match, because the lengths are compared too.
    return std::ranges::equal(FText.substr(0, start.size()), start,
                              [](unsigned char a, unsigned char b) { return std::toupper(a) == b; });
  }

  std::string Text(std::string_view attribute) const {
    // The space in front keeps a name from matching the tail of a longer one. Unlike Is, this
    // search respects case, and the value comes back as written, with entities not decoded.
    const std::string opening = fmt::format(" {}='", attribute);
    const std::size_t start = FText.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = FText.substr(start + opening.size());
    return std::string(rest.substr(0, rest.find('\'')));
  }

  std::int64_t Number(std::string_view attribute, int base = 10) const {
    // A missing attribute or one without digits reads as 0, which callers rely on for payment ways
    // that were not sent.
    return std::strtoll(Text(attribute).c_str(), nullptr, base);
  }

 private:
  std::string_view FText;
};

int ArchiveNewDocument(TRegisterModel& model) {
  // Kept in Windows-1251 because the lengths and offsets in the archive commands count bytes of
  // that encoding.
  model.Archive[++model.LastDocument] =
      To1251("<DocXML><T1048>ООО «Ромашка»</T1048><T1012>17.05.24 10:30</T1012></DocXML>");
  return model.LastDocument;
}

std::string RegistrationAnswer(const TRegisterModel& model) {
  return fmt::format(
      "<OK MODE='{}' ExtMODE='{}' REG='{}' T1013='0550001' T1041='9960440300' T1189='4' T1190='4' "
      "DATE='2024-01-31' TIME='10:05' T1037='0000000001012345' T1018='7701234567'><T1048>ООО «Ромашка»</T1048>"
      "<T1009>{}</T1009><T1187>{}</T1187><T1060>nalog.example</T1060></OK>",
      model.Mode, model.ExtMode, model.Registrations, model.Address, model.Place);
}

// Operation types are reported in pairs, 1 and 2 as INCOME, 3 and 4 as PAYOUT. One check of type 1
// for 5000 gives COUNT='1|0' TOTAL='5000|0' in INCOME.
std::string CountersAnswer(const TRegisterModel::TCounters& counters, std::int64_t cash) {
  const auto group = [&](std::string_view name, std::size_t first) {
    return fmt::format("<{} COUNT='{}|{}' TOTAL='{}|{}'/>", name, counters[first].Count,
                       counters[first + 1].Count, counters[first].Total, counters[first + 1].Total);
  };
  return fmt::format("<OK>{}{}<CASH TOTAL='{}'/></OK>", group("INCOME", 0), group("PAYOUT", 2), cash);
}

std::string Query(TRegisterModel& model, const TCommand& command) {
  if (command.Is("<GET VER=")) return fmt::format("<OK VER='{}'/>", model.Firmware);
  if (command.Is("<GET REG=")) return RegistrationAnswer(model);
  if (command.Is("<GET CASHIER=")) return fmt::format("<OK CASHIER='{}'/>", model.Cashier);
  if (command.Is("<GET PRINTER=")) return "<OK LENGTH='32'/>";
  if (command.Is("<GET INFO='F'")) return "<OK FLAG='0' VALID='2026-07-31'/>";
  if (command.Is("<GET INFO='1'")) return CountersAnswer(model.Checks, model.Cash);
  if (command.Is("<GET INFO='2'")) return CountersAnswer(model.Corrections, model.Cash);
  if (command.Is("<GET INFO='OFD'")) return "<OK COUNT='0' FIRST='0' DATE='2000-00-00' TIME='00:00'/>";
  if (command.Is("<GET INFO='0'")) {
    return fmt::format(
        "<OK SHIFT='{}' STATE='{:d}' COUNT='{}' FD='{}'><OFD COUNT='0' FIRST='0' DATE='2000-00-00' TIME='00:00'/>"
        "<CASH TOTAL='{}'/></OK>",
        model.ShiftNumber, model.ShiftOpen, model.ChecksInShift, model.LastDocument, model.Cash);
  }
  if (command.Is("<GET DOC='0'")) return fmt::format("<OK STATE='{:d}'/>", model.Document != TDocument::None);
  if (command.Is("<GET DOC='X:")) {
    // Steps over "X:", so "X:101" selects document 101. The selection lasts for the READ commands
    // that follow.
    model.SelectedDocument = static_cast<int>(std::strtol(command.Text("DOC").c_str() + 2, nullptr, 10));
    if (!model.Archive.contains(model.SelectedDocument)) return Refuse(NoData);
    return fmt::format("<OK OFFSET='{:X}' LENGTH='{}'/>", ArchiveOffset,
                       model.Archive[model.SelectedDocument].size());
  }
  // Comes after the two narrower DOC forms, which it would otherwise catch.
  return command.Is("<GET DOC=") ? Ok : Refuse(UnknownCommand);
}

std::string ReadArchive(TRegisterModel& model, const TCommand& command) {
  const std::string& document = model.Archive[model.SelectedDocument];
  // OFFSET is hexadecimal but LENGTH is decimal. An offset below ArchiveOffset wraps to a huge
  // number and is refused as past the end.
  const auto start = static_cast<std::size_t>(command.Number("OFFSET", 16) - ArchiveOffset);
  if (start >= document.size()) return Refuse(NoData);
  std::string hex;
  // The last piece may be shorter than asked: of 100 bytes, OFFSET 1F40 with LENGTH 64 yields the
  // remaining 36, written as 72 digits.
  for (const char byte : document.substr(start, static_cast<std::size_t>(command.Number("LENGTH")))) {
    hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
  }
  return "<OK>" + hex + "</OK>";
}

// Opening and closing both produce an archived document. The counters restart on opening, so they
// can still be read after a shift is closed, and the cash carries over.
std::string SwitchShift(TRegisterModel& model, bool open) {
  if (model.Document != TDocument::None) return Refuse(DocumentIsOpen);
  if (model.ShiftOpen == open) return Refuse(open ? ShiftIsOpen : ShiftIsClosed);
  model.ShiftOpen = open;
  if (open) {
    ++model.ShiftNumber;
    model.ChecksInShift = 0;
    model.Checks = model.Corrections = {};
  }
  return fmt::format("<OK FD='{}' SHIFT='{}'/>", ArchiveNewDocument(model), model.ShiftNumber);
}

std::string OpenDocument(TRegisterModel& model, TDocument kind, const TCommand& command) {
  if (model.Document != TDocument::None) return Refuse(DocumentIsOpen);
  // A text document is the one kind that needs no open shift.
  if (kind != TDocument::Text && !model.ShiftOpen) return Refuse(ShiftIsClosed);
  model.Document = kind;
  // Keeps the type within 1 to 4, since RegisterCheck uses it less one as an index into four
  // counters. A command without TYPE reads as 0 and becomes 1.
  model.OperationType = static_cast<std::size_t>(std::clamp<std::int64_t>(command.Number("TYPE"), 1, 4));
  return Ok;
}

// Adds the amounts remembered at PAY to the counter of the operation type. Types 1 and 4 bring
// cash in, 2 and 3 take it out. The document number moves on, but nothing goes into the archive.
std::string RegisterCheck(TRegisterModel& model, TRegisterModel::TCounters& counters) {
  TRegisterModel::TCounter& counter = counters[model.OperationType - 1];
  ++counter.Count;
  counter.Total += model.DocumentTotal;
  const bool moneyComesIn = model.OperationType == 1 || model.OperationType == 4;
  model.Cash += moneyComesIn ? model.DocumentCash : -model.DocumentCash;
  return fmt::format("<OK FD='{}' CHECK='{}' FP='2718281828' DATE='2024-05-17' TIME='10:30'/>",
                     ++model.LastDocument, ++model.ChecksInShift);
}

std::string WithinDocument(TRegisterModel& model, const TCommand& command) {
  if (model.Document == TDocument::None) return Refuse(NoDocument);
  if (command.Is("<ADD CASH=")) model.Cash += command.Number("CASH");
  // Cancelling has nothing to undo in the counters, because a receipt reaches them at END.
  if (command.Is("<DO CHECK='CLOSE'") || command.Is("<DO CHECK='CANCEL'")) model.Document = TDocument::None;
  if (command.Is("<DO CHECK='END'")) return RegisterCheck(model, model.Checks);
  if (command.Is("<DO CHECK='PAY'")) {
    model.DocumentCash = command.Number("PA");
    model.DocumentTotal = 0;
    // With PA 5000 and PB 2000 the total is 7000, of which 5000 moves the cash.
    for (const char* way : {"PA", "PB", "PC", "PD", "PE"}) model.DocumentTotal += command.Number(way);
    // A correction gets no END or CLOSE: its payment both closes and registers it.
    if (model.Document == TDocument::Correction) {
      model.Document = TDocument::None;
      return RegisterCheck(model, model.Corrections);
    }
  }
  return Ok;
}

}  // namespace

std::string TRegisterModel::Execute(std::string_view text) {
  const TCommand command(text);
  if (command.Is("<GET ")) return Query(*this, command);
  if (command.Is("<READ ")) return ReadArchive(*this, command);
  if (command.Is("<DO SHIFT=")) return SwitchShift(*this, command.Text("SHIFT") == "OPEN");
  // The opening forms must be tried before the general "<DO CHECK=" below, which would refuse them
  // for want of an open document.
  if (command.Is("<DO CHECK='TXT'")) return OpenDocument(*this, TDocument::Text, command);
  if (command.Is("<DO CHECK='OPEN'")) return OpenDocument(*this, TDocument::Receipt, command);
  if (command.Is("<DO CHECK='CORR'") || command.Is("<DO TYPE=")) {
    return OpenDocument(*this, TDocument::Correction, command);
  }
  if (command.Is("<DO CHECK=") || command.Is("<ADD")) return WithinDocument(*this, command);
  if (command.Is("<DO MARK='TRY'")) return "<OK T2004='3'/>";
  if (command.Is("<DO MARK='REQ'")) return "<OK T2005='15' T2105='0' T2106='15' T2109='1'/>";

  // These two only update the model; the answer comes from the list below.
  if (command.Is("<SET CASHIER=")) Cashier = command.Text("CASHIER");
  if (command.Is("<REG ")) ++Registrations;
  for (const char* known : {"<SET", "<REG ", "<MAKE ", "<DO MARK=", "<PRINT/>", "<DEVICE "}) {
    if (command.Is(known)) return Ok;
  }
  return Refuse(UnknownCommand);
}

}  // namespace standin
