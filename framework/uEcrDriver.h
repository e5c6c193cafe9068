#pragma once

#include <cstdint>
#include <string>

#include "framework/uCommonDriver.h"

namespace kestu {

// The base of a cash register's driver: the nineteen fiscal methods, each a handler that does the
// host's side of the call and an operation left to the concrete driver.
//
// An operation works on the device that SelectDevice has just chosen, finds `output` empty and reports
// failure by throwing.
class TEcrDriver : public TCommonDriver {
 protected:
  std::string_view ClassName() const override { return "TEcrDriver"; }
  void SetDriverInfo(TDriverInfo& info) const override;
  void RegisterMethods() override;

  virtual void GetDataKKT(TXmlDocument& output) = 0;
  virtual void OperationFN(std::uint8_t operationType, const TXmlDocument& input) = 0;
  virtual void OpenShift(const TXmlDocument& input, TXmlDocument& output) = 0;
  virtual void CloseShift(const TXmlDocument& input, TXmlDocument& output) = 0;
  virtual void ProcessCheck(bool electronically, const TXmlDocument& input, TXmlDocument& output,
                            bool isCorrection) = 0;
  virtual void ProcessCorrectionCheck(bool electronically, const TXmlDocument& input,
                                      TXmlDocument& output) = 0;
  virtual void PrintTextDocument(const TXmlDocument& input) = 0;
  virtual void CashInOutcome(const TXmlDocument& input, TCurrency amount) = 0;
  virtual void PrintXReport(const TXmlDocument& input) = 0;
  virtual void GetCurrentStatus(const TXmlDocument& input, TXmlDocument& output) = 0;
  virtual void ReportCurrentStatusOfSettlements(const TXmlDocument& input, TXmlDocument& output) = 0;
  virtual void OpenCashDrawer() = 0;
  virtual std::int64_t GetLineLength() = 0;
  virtual void PrintCheckCopy(const std::string& checkNumber) = 0;
  virtual void OpenSessionRegistrationKM() = 0;
  virtual void CloseSessionRegistrationKM() = 0;
  virtual void RequestKM(const TXmlDocument& input, TXmlDocument& output) = 0;
  // Returns the status of the request.
  virtual std::int32_t GetProcessingKMResult(TXmlDocument& output) = 0;
  virtual void ConfirmKM(const std::string& guid, std::int32_t confirmationType) = 0;

  // A handler that fails leaves the out-parameters as the host passed them.
  virtual TVariant GetDataKKTHandler(TParams params);
  virtual TVariant OperationFNHandler(TParams params);
  virtual TVariant OpenShiftHandler(TParams params);
  virtual TVariant CloseShiftHandler(TParams params);
  virtual TVariant ProcessCheckHandler(TParams params);
  virtual TVariant ProcessCorrectionCheckHandler(TParams params);
  virtual TVariant PrintTextDocumentHandler(TParams params);
  virtual TVariant CashInOutcomeHandler(TParams params);
  virtual TVariant PrintXReportHandler(TParams params);
  virtual TVariant GetCurrentStatusHandler(TParams params);
  virtual TVariant ReportCurrentStatusOfSettlementsHandler(TParams params);
  virtual TVariant OpenCashDrawerHandler(TParams params);
  virtual TVariant GetLineLengthHandler(TParams params);
  virtual TVariant PrintCheckCopyHandler(TParams params);
  virtual TVariant OpenSessionRegistrationKMHandler(TParams params);
  virtual TVariant CloseSessionRegistrationKMHandler(TParams params);
  virtual TVariant RequestKMHandler(TParams params);
  virtual TVariant GetProcessingKMResultHandler(TParams params);
  virtual TVariant ConfirmKMHandler(TParams params);

 private:
  using TDocumentOperation = void (TEcrDriver::*)(const TXmlDocument& input, TXmlDocument& output);

  // Guarded, with the device of params[0] selected first.
  bool OnDevice(TParams params, const std::function<void()>& body);

  // The handler of a method whose parameters are the device, a document in and a document out.
  bool ExchangeDocuments(TParams params, TDocumentOperation operation);
};

}  // namespace kestu
