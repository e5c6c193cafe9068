// Verifying marking codes through the register.
//
// "Mark" and "MARK" are both deliberate: see docs/architecture.md on the wire.
#include <cmath>

#include <fmt/format.h>

#include "addin/Common.Log.h"
#include "driver/Hex.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"

namespace kestu {
namespace {

// The register answers only once the marking service has answered it.
constexpr Milliseconds VerdictTimeout{22000};

// The bits of T2004, the fiscal drive's own check, and of T2005, the service's.
enum TCheckBit { CheckMade, CheckPassed };

// For any other type ConfirmKM returns without a command to the register.
constexpr std::int32_t Accept = 0;  // the type of confirmation

enum TPlannedStatus : std::int32_t {
  PieceSold = 1,
  MeasuredSold = 2,
  PieceReturned = 3,
  MeasuredReturned = 4
};

// The goods that a code is checked for.
struct TMarkedGoods {
  TElementReader Source;  // of the FractionalQuantity
  double Quantity = 0;
  std::int32_t Unit = 0;
  std::int32_t PlannedStatus = 0;
};

// Both stages carry the same quantity, unit, status and fraction, after the attributes that name
// the stage.
TXmlNode StageCommand(std::initializer_list<TNamedValue> stage, const TMarkedGoods& goods) {
  TXmlNode command = NewXmlElement("DO", stage);
  SetXmlAttributes(command, {{"ITEM", goods.Quantity}, {"UNIT", goods.Unit}, {"ST", goods.PlannedStatus}});
  AddFractionalQuantity(command, goods.Source);
  return command;
}

TXmlNode GetStage(const TMarkedGoods& goods) {
  return StageCommand({{"MARK", "GET"}}, goods);
}

// Without `verify` the command gains VERIFY='No'. RequestKM drops it for the offline mode,
// VerifyPositionMarkingCode for catering, wholesale and vending.
TXmlNode ReqStage(const TMarkedGoods& goods, bool verify) {
  return verify ? StageCommand({{"MARK", "REQ"}}, goods)
                : StageCommand({{"MARK", "REQ"}, {"VERIFY", "No"}}, goods);
}

TPlannedStatus PlannedStatusOf(TOperationType operationType, double quantity, std::int32_t unit) {
  // A piece needs both unit 0 and a whole quantity: 2 in unit 0 is a piece, while 1.5 in unit 0,
  // or 2 in any other unit, is measured.
  const bool piece = unit == 0 && quantity == std::trunc(quantity);
  // Goods go out on an Income and on a PayoutReturn, so two pieces give 1 on either. On an
  // IncomeReturn or a Payout they come in and give 3.
  if (operationType == Income || operationType == PayoutReturn) return piece ? PieceSold : MeasuredSold;
  return piece ? PieceReturned : MeasuredReturned;
}

void LogRequestFailure() {
  Log::WriteError("TDriver.RequestKM", GetExceptionMessage());
}

}  // namespace

// Opening clears just as closing does, so a session doesn't inherit codes from one that was never
// closed.
void TDriver::OpenSessionRegistrationKM() {
  ClearMarkingCodes();
}

void TDriver::CloseSessionRegistrationKM() {
  ClearMarkingCodes();
}

// Three commands in a fixed order: TRY yields the drive's own check, GET hands over the code with
// its goods, REQ brings the verdict. RequestKMResult is appended after the first, so it is in the
// output even when a later one throws.
void TDriver::RequestKM(const TXmlDocument& input, TXmlDocument& output) {
  const TElementReader request = TElementReader(input, "RequestKM").Required(NoRootNodeMessage);
  const TMarkedGoods goods = {.Source = request,
                              .Quantity = request.Float("Quantity", 1),
                              .Unit = request.Integer("MeasureOfQuantity", 0),
                              .PlannedStatus = request.Integer("PlannedStatus", 0)};
  TDeviceDriver& instance = Current();
  const bool verify = !instance.RegData.Has(ModeOffline);

  TKMResult result;
  result.Guid = request.Text("GUID");
  // This hex form is the key of KMResults. ConfirmedCodeCommand converts a position's code in the
  // same way to find it, so the two must stay alike.
  result.MarkingCode = Base64ToHex(request.Text("MarkingCode"));
  result.PlannedStatus = goods.PlannedStatus;
  try {
    // A missing T2004 counts as 0, a check not made. A value of 1 means made but not passed, 3
    // means made and passed.
    const std::int32_t driveCheck =
        CheckAnswer(Execute(fmt::format("<DO Mark='TRY'><KM>{}</KM></DO>", result.MarkingCode)))
            .Integer("T2004", 0);
    output.AppendChild(
        NewXmlElement("RequestKMResult", {{"Checking", IsBitSet(driveCheck, CheckMade)},
                                          {"CheckingResult", IsBitSet(driveCheck, CheckPassed)}}));

    TXmlNode get = GetStage(goods);
    AddTextElement(get, "KM", result.MarkingCode);
    Execute(CommandText(std::move(get)));

    const TElementReader verdict = CheckAnswer(Execute(CommandText(ReqStage(goods, verify)), VerdictTimeout));
    // A verdict that was asked for and did not come is no pass; one that was not asked for is.
    result.ProcessingResult = verdict.Integer("T2005", verify ? 0 : -1);
    result.HandleCode = verdict.Integer("T2105", -1);
    result.ResultCode = verdict.Integer("T2106", -1);
    result.StatusInfo = verdict.Integer("T2109", -1);
  } catch (const std::exception&) {
    LogRequestFailure();
    // The reset has a try of its own, so that its failure is logged and the first exception still
    // reaches the host. Nothing has been stored at this point.
    try {
      Execute("<DO Mark='RESET'/>");
    } catch (const std::exception&) {
      LogRequestFailure();
    }
    throw;
  }
  // CurrentKM is for GetProcessingKMResult and ConfirmKM, KMResults for the positions of the
  // receipt. A repeated request replaces the code's entry, so an earlier confirmation doesn't
  // carry over.
  instance.CurrentKM = result;
  instance.KMResults[result.MarkingCode] = result;
}

std::int32_t TDriver::GetProcessingKMResult(TXmlDocument& output) {
  const TKMResult& result = Current().CurrentKM;
  // An unrequested verdict was stored as -1, which has every bit set, so Result comes out true; a
  // requested one that is missing was stored as 0 and gives false.
  output.AppendChild(
      NewXmlElement("ProcessingKMResult", {
                                              {"GUID", result.Guid},
                                              {"Result", IsBitSet(result.ProcessingResult, CheckPassed)},
                                              {"ResultCode", result.ResultCode},
                                              {"StatusInfo", result.StatusInfo},
                                              {"HandleCode", result.HandleCode},
                                          }));
  return result.RequestStatus;
}

// The register saves the code of its latest request, so that is the one confirmed, whatever the GUID.
void TDriver::ConfirmKM(const std::string& /*guid*/, std::int32_t confirmationType) {
  if (confirmationType != Accept) return;
  // Sent before the flag is set: should it throw, the code stays unconfirmed and
  // ConfirmedCodeCommand will refuse it.
  Execute("<DO Mark='SAVE'/>");
  TDeviceDriver& instance = Current();
  const auto requested = instance.KMResults.find(instance.CurrentKM.MarkingCode);
  if (requested != instance.KMResults.end()) requested->second.Confirmed = true;
}

TOpenDocument TDriver::ClearMarkingCodes() {
  const TOpenDocument leftOpen = CancelOpenDocument();
  TDeviceDriver& instance = Current();
  // Only a register registered for marking gets CLEAR. The driver's own results are dropped either
  // way, but after the command, so they remain if it throws.
  if (instance.RegData.IsRegistered() && instance.RegData.Has(ExtModeMarking)) Execute("<DO Mark='CLEAR'/>");
  instance.KMResults.clear();
  instance.CurrentKM = {};
  return leftOpen;
}

// Does within the receipt what RequestKM and ConfirmKM do ahead of it, then binds the code with
// SET. It takes the code from ITF14, not from MarkingCode, and leaves KMResults untouched.
void TDriver::VerifyPositionMarkingCode(TOperationType operationType, const TElementReader& position) {
  const std::string code = Base64ToHex(position.Child("GoodCodeData").Text("ITF14"));
  const double quantity = position.Float("Quantity", -1);
  const std::int32_t unit = position.Integer("MeasureOfQuantity", 0);
  const TMarkedGoods goods = {position, quantity, unit, PlannedStatusOf(operationType, quantity, unit)};
  const TRegData& data = Current().RegData;
  const bool verify = !data.Has(ModeCatering) && !data.Has(ModeWholesale) && !data.Has(ExtModeVending);

  TXmlNode get = GetStage(goods);
  // NewTextElement adds KM even when the code is empty, unlike the AddTextElement of RequestKM.
  get.AppendChild(NewTextElement("KM", code));
  Execute(CommandText(std::move(get)));
  Execute(CommandText(ReqStage(goods, verify)));
  Execute("<DO MARK='SAVE'/>");
  Execute(fmt::format("<DO MARK='SET' ST='{}'><KM>{}</KM></DO>", goods.PlannedStatus, code));
}

}  // namespace kestu
