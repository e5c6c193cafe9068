#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "driver/DeviceDriver.h"
#include "driver/ElementReader.h"
#include "driver/Messages.h"
#include "driver/Records.h"
#include "framework/uEcrDriver.h"

namespace kestu {

// The component that the host creates. It can be connected to several registers at once; a call names
// one, and everything from there on works on CurrentDevice.
//
// The fiscal work is in operations/, in the files that the comments below name.
class TDriver : public TEcrDriver {
 public:
  static std::string_view ExtensionName() { return "fr_kestu1c8x4n"; }

 protected:
  std::string_view ClassName() const override { return "TDriver"; }
  void SelectDevice(const std::string& id) override;
  void RegisterSettings() override;
  void ConnectDevice() override;
  void DisconnectDevice(const std::string& id) override;
  TTestReport TestDevice() override;

  // RegisterData.cpp
  void GetDataKKT(TXmlDocument& output) override;
  TRegData GetRegData();

  // FiscalDrive.cpp
  void OperationFN(std::uint8_t operationType, const TXmlDocument& input) override;

  // Shifts.cpp
  void OpenShift(const TXmlDocument& input, TXmlDocument& output) override;
  void CloseShift(const TXmlDocument& input, TXmlDocument& output) override;
  struct TShiftDocument;
  TShiftDocument MakeShiftDocument(std::string_view action, const TElementReader& parameters);

  // Receipts.cpp
  void ProcessCheck(bool electronically, const TXmlDocument& input, TXmlDocument& output,
                    bool isCorrection) override;
  void ProcessCorrectionCheck(bool electronically, const TXmlDocument& input, TXmlDocument& output) override;

  // Positions.cpp
  void AddFiscalPosition(TOperationType operationType, const TElementReader& position,
                         bool groupingPositions);

  // Printing.cpp
  void PrintTextDocument(const TXmlDocument& input) override;
  std::int64_t GetLineLength() override;
  void PrintCheckCopy(const std::string& checkNumber) override;
  // Passes over a node that is neither a TextString nor a Barcode.
  void PrintTextOrBarcode(const TXmlNode& node);

  // Cash.cpp
  void CashInOutcome(const TXmlDocument& input, TCurrency amount) override;
  void OpenCashDrawer() override;

  // Reports.cpp
  void PrintXReport(const TXmlDocument& input) override;
  void GetCurrentStatus(const TXmlDocument& input, TXmlDocument& output) override;
  void ReportCurrentStatusOfSettlements(const TXmlDocument& input, TXmlDocument& output) override;

  // Marking.cpp
  void OpenSessionRegistrationKM() override;
  void CloseSessionRegistrationKM() override;
  void RequestKM(const TXmlDocument& input, TXmlDocument& output) override;
  std::int32_t GetProcessingKMResult(TXmlDocument& output) override;
  void ConfirmKM(const std::string& guid, std::int32_t confirmationType) override;
  // Cancels an open document first.
  TOpenDocument ClearMarkingCodes();
  // Checks the code of a catering position, which the host does not request beforehand.
  void VerifyPositionMarkingCode(TOperationType operationType, const TElementReader& position);

  // Requests.cpp: the small exchanges that the operations share.
  // The answer that Execute returns is good until the next command.
  const std::string& Execute(std::string_view command, Milliseconds timeout = DefaultTimeout);
  // Throws `errorText` unless the answer's top-level element is `rootName`.
  static TElementReader CheckAnswer(std::string_view answer, std::string_view errorText = BadAnswerMessage,
                                    std::string_view rootName = "OK");
  void SetClock();
  void SetCashier(const TCashier& cashier);
  TCashier GetCashier();
  std::string GetFNInfo();
  std::string GetCheckCounters();
  std::string GetCorrectionCheckCounters();
  TBacklog GetOfdBacklog();
  TShiftInfo GetShiftInfo();
  std::int32_t GetPrinterLineLength();
  std::int32_t GetCurrentDocumentState();
  TOpenDocument CancelOpenDocument();
  // Tries once more, after a pause, when the first attempt fails.
  void PrintLastDocument();

  // Archive.cpp
  std::string ReadArchiveDocument(std::string_view number);
  std::string GetDocumentDateTime(std::string_view number);

 private:
  // Throws when no instance is current.
  TDeviceDriver& Current();
  void ReadSettings(TDeviceDriver& instance);
  void PrepareRegister();

  std::map<std::string, std::unique_ptr<TDeviceDriver>> Devices;  // by identifier
  TDeviceDriver* CurrentDevice = nullptr;                         // in Devices, or being connected
};

// The folder of the driver's log, without a trailing "/". Created if that can be done.
std::string BuildLogFolder();

// Sets up the log and registers the driver. Called once, at load.
void InitializeDriverUnit();

}  // namespace kestu
