// An add-in made of the framework alone. Its driver has no device: each operation only notes its
// arguments in the property "Trace".
#include <fmt/format.h>

#include "addin/ComponentClasses.h"
#include "addin/XmlRoutines.h"
#include "framework/uEcrDriver.h"
#include "framework/uEquipmentErrors.h"

namespace kestu {
namespace {

// Each override that stands for a driver operation turns its arguments into one line of text and
// hands it to Note, which stores it through the property setter. Overloads of Note chain: the
// three-argument one calls the two-argument one, which calls the plain one. A caller runs an
// operation and then reads Trace, which holds the latest line alone.
class TRecorder : public TEcrDriver {
 public:
  static std::string_view ExtensionName() { return "Recorder"; }

 private:
  using TIn = const TXmlDocument&;
  using TOut = TXmlDocument&;

  void RegisterSettings() override {
    TEcrDriver::RegisterSettings();
    AddProperty("След", "Trace", false, "");
    // This name differs from the one above by the case of one letter, while the Russian names are
    // distinct.
    AddProperty("Двойник", "trace", false, "");
    AddAction("Count", [this] { Note(fmt::to_string(GetPropertyAsInteger("Amount"))); });
  }

  void SelectDevice(const std::string& id) override {
    // Only "1" is accepted; an id of "2" fails with "нет устройства 2".
    if (id != "1") throw EquException(s_err_devicenotfound, "нет устройства " + id, "подробности");
  }

  void Note(const std::string& text) { SetPropertyValue("Trace", text); }
  // The input must have at least one child node, as front() is taken without a check.
  void Note(const std::string& text, TIn input) { Note(text + ' ' + input.ChildNodes.front().TextContent()); }
  void Note(const std::string& text, TIn input, TOut output) {
    Note(text, input);
    output.AppendChild(NewXmlElement("Out"));
    // The throw comes last, so a failing operation has already left its trace and its Out element.
    if (input.ChildNodes.front().Name == "Fail") throw Exception("сбой операции");
  }

  // There is no input here, so an empty element stands in for it and the trace ends with a space.
  void GetDataKKT(TOut output) override { Note("GetDataKKT", ParseXmlText("<None/>"), output); }
  void OperationFN(std::uint8_t type, TIn input) override {
    // fmt prints a std::uint8_t as a number: type 1 with the text "abc" gives "OperationFN 1 abc".
    Note(fmt::format("OperationFN {}", type), input);
  }
  void OpenShift(TIn input, TOut output) override { Note("OpenShift", input, output); }
  void CloseShift(TIn input, TOut output) override { Note("CloseShift", input, output); }
  void ProcessCheck(bool electronically, TIn input, TOut output, bool isCorrection) override {
    // The flags print as true or false, with isCorrection second although it is the last
    // parameter.
    Note(fmt::format("ProcessCheck {} {}", electronically, isCorrection), input, output);
  }
  void ProcessCorrectionCheck(bool electronically, TIn input, TOut output) override {
    Note(fmt::format("ProcessCorrectionCheck {}", electronically), input, output);
  }
  void PrintTextDocument(TIn input) override { Note("PrintTextDocument", input); }
  void CashInOutcome(TIn input, TCurrency amount) override {
    // The amount is noted as a whole number of ten-thousandths, so 12.5 appears as 125000.
    Note(fmt::format("CashInOutcome {}", amount.TenThousandths), input);
  }
  void PrintXReport(TIn input) override { Note("PrintXReport", input); }
  void GetCurrentStatus(TIn input, TOut output) override { Note("GetCurrentStatus", input, output); }
  void ReportCurrentStatusOfSettlements(TIn input, TOut output) override {
    Note("Settlements", input, output);
  }
  void OpenCashDrawer() override { Note("OpenCashDrawer"); }
  std::int64_t GetLineLength() override {
    Note("GetLineLength");
    return 42;
  }
  void PrintCheckCopy(const std::string& number) override { Note("PrintCheckCopy " + number); }
  void OpenSessionRegistrationKM() override { Note("OpenKM"); }
  void CloseSessionRegistrationKM() override { Note("CloseKM"); }
  void RequestKM(TIn input, TOut output) override { Note("RequestKM", input, output); }
  std::int32_t GetProcessingKMResult(TOut output) override {
    Note("GetProcessingKMResult", ParseXmlText("<None/>"), output);
    return 3;
  }
  void ConfirmKM(const std::string& guid, std::int32_t type) override {
    Note(fmt::format("ConfirmKM {} {}", guid, type));
  }
};

// Runs when the library is loaded, so both registrations are done without a call from the host.
[[gnu::constructor]] void Load() {
  TRecorder::RegisterDriver("recorder", "Самописец");
  RegisterComponentClass<TRecorder>();
}

}  // namespace
}  // namespace kestu
