#include "framework/uEcrDriver.h"

#include "addin/XmlRoutines.h"

namespace kestu {
namespace {

// The text of the document that `operation` fills.
std::string OutputOf(const std::function<void(TXmlDocument& output)>& operation) {
  TXmlDocument output = NewXmlDocument();
  operation(output);
  return XmlToText(output);
}

}  // namespace

void TEcrDriver::SetDriverInfo(TDriverInfo& info) const {
  TCommonDriver::SetDriverInfo(info);
  info.EquipmentType = TEquipmentType::etECR;
  info.IntegrationComponent = false;
}

void TEcrDriver::RegisterMethods() {
  TCommonDriver::RegisterMethods();
  using T = TEcrDriver;
  AddMethods(
      this, {
                {"ПолучитьПараметрыККТ", "GetDataKKT", 2, &T::GetDataKKTHandler},
                {"ОперацияФН", "OperationFN", 3, &T::OperationFNHandler},
                {"ОткрытьСмену", "OpenShift", 3, &T::OpenShiftHandler},
                {"ЗакрытьСмену", "CloseShift", 3, &T::CloseShiftHandler},
                {"СформироватьЧек", "ProcessCheck", 4, &T::ProcessCheckHandler},
                {"СформироватьЧекКоррекции", "ProcessCorrectionCheck", 4, &T::ProcessCorrectionCheckHandler},
                {"НапечататьТекстовыйДокумент", "PrintTextDocument", 2, &T::PrintTextDocumentHandler},
                {"НапечататьЧекВнесенияВыемки", "CashInOutcome", 3, &T::CashInOutcomeHandler},
                {"НапечататьОтчетБезГашения", "PrintXReport", 2, &T::PrintXReportHandler},
                {"ПолучитьТекущееСостояние", "GetCurrentStatus", 3, &T::GetCurrentStatusHandler},
                {"ОтчетОТекущемСостоянииРасчетов", "ReportCurrentStatusOfSettlements", 3,
                 &T::ReportCurrentStatusOfSettlementsHandler},
                {"ОткрытьДенежныйЯщик", "OpenCashDrawer", 1, &T::OpenCashDrawerHandler},
                {"ПолучитьШиринуСтроки", "GetLineLength", 2, &T::GetLineLengthHandler},
                {"НапечататьКопиюЧека", "PrintCheckCopy", 2, &T::PrintCheckCopyHandler},
                {"ОткрытьСессиюРегистрацииКМ", "OpenSessionRegistrationKM", 1,
                 &T::OpenSessionRegistrationKMHandler},
                {"ЗакрытьСессиюРегистрацииКМ", "CloseSessionRegistrationKM", 1,
                 &T::CloseSessionRegistrationKMHandler},
                {"ЗапросКМ", "RequestKM", 3, &T::RequestKMHandler},
                {"ПолучитьРезультатыЗапросаКМ", "GetProcessingKMResult", 3, &T::GetProcessingKMResultHandler},
                {"ПодтвердитьКМ", "ConfirmKM", 3, &T::ConfirmKMHandler},
            });
}

bool TEcrDriver::OnDevice(TParams params, const std::function<void()>& body) {
  return Guarded([&] {
    SelectDevice(params[0].AsString());
    body();
  });
}

bool TEcrDriver::ExchangeDocuments(TParams params, TDocumentOperation operation) {
  return OnDevice(params, [&] {
    const TXmlDocument input = ParseXmlParam(params[1]);
    params[2] = OutputOf([&](TXmlDocument& output) { (this->*operation)(input, output); });
  });
}

// Where a handler reads two parameters it does so in two statements: their order decides which failure
// a call with two bad ones reports.

TVariant TEcrDriver::GetDataKKTHandler(TParams params) {
  return OnDevice(params, [&] { params[1] = OutputOf([&](TXmlDocument& output) { GetDataKKT(output); }); });
}

TVariant TEcrDriver::OperationFNHandler(TParams params) {
  return OnDevice(params, [&] {
    const auto operationType = static_cast<std::uint8_t>(params[1].AsInteger());
    OperationFN(operationType, ParseXmlParam(params[2]));
  });
}

TVariant TEcrDriver::OpenShiftHandler(TParams params) {
  return ExchangeDocuments(params, &TEcrDriver::OpenShift);
}

TVariant TEcrDriver::CloseShiftHandler(TParams params) {
  return ExchangeDocuments(params, &TEcrDriver::CloseShift);
}

TVariant TEcrDriver::ProcessCheckHandler(TParams params) {
  return OnDevice(params, [&] {
    const bool electronically = params[1].AsBoolean();
    params[3] = OutputOf([&](TXmlDocument& output) {
      ProcessCheck(electronically, ParseXmlParam(params[2]), output, /*isCorrection=*/false);
    });
  });
}

TVariant TEcrDriver::ProcessCorrectionCheckHandler(TParams params) {
  return OnDevice(params, [&] {
    const bool electronically = params[1].AsBoolean();
    params[3] = OutputOf([&](TXmlDocument& output) {
      ProcessCorrectionCheck(electronically, ParseXmlParam(params[2]), output);
    });
  });
}

TVariant TEcrDriver::PrintTextDocumentHandler(TParams params) {
  return OnDevice(params, [&] { PrintTextDocument(ParseXmlParam(params[1])); });
}

TVariant TEcrDriver::CashInOutcomeHandler(TParams params) {
  return OnDevice(params, [&] {
    const TXmlDocument input = ParseXmlParam(params[1]);
    CashInOutcome(input, params[2].AsCurrency());
  });
}

TVariant TEcrDriver::PrintXReportHandler(TParams params) {
  return OnDevice(params, [&] { PrintXReport(ParseXmlParam(params[1])); });
}

TVariant TEcrDriver::GetCurrentStatusHandler(TParams params) {
  return ExchangeDocuments(params, &TEcrDriver::GetCurrentStatus);
}

TVariant TEcrDriver::ReportCurrentStatusOfSettlementsHandler(TParams params) {
  return ExchangeDocuments(params, &TEcrDriver::ReportCurrentStatusOfSettlements);
}

TVariant TEcrDriver::OpenCashDrawerHandler(TParams params) {
  return OnDevice(params, [&] { OpenCashDrawer(); });
}

TVariant TEcrDriver::GetLineLengthHandler(TParams params) {
  return OnDevice(params, [&] { params[1] = GetLineLength(); });
}

TVariant TEcrDriver::PrintCheckCopyHandler(TParams params) {
  return OnDevice(params, [&] { PrintCheckCopy(params[1].AsString()); });
}

TVariant TEcrDriver::OpenSessionRegistrationKMHandler(TParams params) {
  return OnDevice(params, [&] { OpenSessionRegistrationKM(); });
}

TVariant TEcrDriver::CloseSessionRegistrationKMHandler(TParams params) {
  return OnDevice(params, [&] { CloseSessionRegistrationKM(); });
}

TVariant TEcrDriver::RequestKMHandler(TParams params) {
  return ExchangeDocuments(params, &TEcrDriver::RequestKM);
}

TVariant TEcrDriver::GetProcessingKMResultHandler(TParams params) {
  return OnDevice(params, [&] {
    std::int32_t requestStatus = 0;
    params[1] = OutputOf([&](TXmlDocument& output) { requestStatus = GetProcessingKMResult(output); });
    params[2] = requestStatus;
  });
}

TVariant TEcrDriver::ConfirmKMHandler(TParams params) {
  return OnDevice(params, [&] {
    const std::int32_t confirmationType = params[2].AsInteger();
    ConfirmKM(params[1].AsString(), confirmationType);
  });
}

}  // namespace kestu
