// Registering the register, changing its registration and closing its fiscal drive.
#include "addin/Common.Log.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"

namespace kestu {
namespace {

// The values of OperationFN's operationType. Any other ends in ThrowParameterMismatch.
enum TDriveOperation : std::uint8_t { Registration = 1, Reregistration = 2, Closing = 3 };

// What a change of registration cannot change.
constexpr TTagSource IdentityTags[] = {{"T1037", "KKTNumber"}, {"T1018", "INN"}};

constexpr TTagSource RegistrationTags[] = {
    {"T1017", "OFDCompanyINN"}, {"T1036", "AutomaticNumber"}, {"T1046", "OFDCompany"},
    {"T1048", "CompanyName"},   {"T1060", "FNSURL"},          {"T1117", "SenderEmail"},
    {"T1009", "SaleAddress"},   {"T1187", "SaleLocation"},
};

std::int32_t BoolToFlag(bool value) {
  return value ? 1 : 0;
}

// Serves both registrations. The first has BASE "0" and carries the identity tags; a later one
// takes BASE from the host's reason code and leaves KKTNumber and INN out, even when the host
// gives them.
std::string RegistrationCommand(const TElementReader& parameters, bool first) {
  // A missing flag reads as false and goes out as 0, so a mode that the host leaves out is sent as
  // off, not left unmentioned.
  const auto flag = [&parameters](std::string_view name) {
    return BoolToFlag(parameters.Boolean(name, false));
  };
  TXmlNode command =
      NewXmlElement("REG", {
                               {"BASE", first ? "0" : parameters.Text("RegistrationReasonCode")},
                               {"MARK", flag("IsMarking")},
                               {"PAWN", flag("IsPawnshop")},
                               {"INS", flag("IsAssurance")},
                               {"DINE", flag("IsCateringServices")},
                               {"OPT", flag("IsWholesaleTrade")},
                               {"VEND", flag("IsVendingMachine")},
                               {"T1001", flag("IsAutomatic")},
                               {"T1002", flag("IsOffline")},
                               {"T1056", flag("IsEncrypted")},
                               {"T1062", parameters.Text("TaxationSystems")},
                               {"T1108", flag("IsOnline")},
                               {"T1109", flag("IsService")},
                               {"T1110", flag("BSOSing")},
                               {"T1126", flag("IsLottery")},
                               {"T1193", flag("IsGambling")},
                               {"T1207", flag("IsExcisable")},
                               {"T1221", flag("IsAutomaticPrinter")},
                           });
  if (first) AddTags(command, parameters, IdentityTags);
  AddTags(command, parameters, RegistrationTags);
  return CommandText(std::move(command));
}

// Place and address are sent only where the stored registration has none: with T1187 on record and
// T1009 empty, only SaleAddress can go out.
std::string ClosingCommand(const TElementReader& parameters, const TRegData& registered) {
  TXmlNode command = NewXmlElement("MAKE", {{"FISCAL", "CLOSE"}});
  if (registered.T1187.empty()) AddElemFromAttr(parameters, command, "SaleLocation", "T1187");
  if (registered.T1009.empty()) AddElemFromAttr(parameters, command, "SaleAddress", "T1009");
  return CommandText(std::move(command));
}

}  // namespace

void TDriver::OperationFN(std::uint8_t operationType, const TXmlDocument& input) {
  const TElementReader parameters = TElementReader(input, "ParametersFiscal").Required(NoRootNodeMessage);

  std::string command;
  if (operationType == Registration || operationType == Reregistration) {
    command = RegistrationCommand(parameters, /*first=*/operationType == Registration);
  } else if (operationType == Closing) {
    const TRegData registered = GetRegData();
    // A single document still waiting for the operator is enough to refuse the closing.
    if (GetShiftInfo().BacklogDocumentsCounter > 0) throw Exception("Есть неотправленные уведомления");
    command = ClosingCommand(parameters, registered);
  } else {
    ThrowParameterMismatch();
  }

  // Comes after the checks, so a wrong operation type or a refused closing leaves the cashier as
  // it was.
  SetCashier(CashierOf(parameters));
  Execute(command);
  try {
    if (PrintRequired(parameters)) PrintLastDocument();
  } catch (const std::exception&) {
    // The registration has changed all the same. It is the print's failure that the host hears of.
    try {
      Current().RegData = GetRegData();
    } catch (const std::exception& failure) {
      // Only logged, so that this second failure doesn't take the place of the print's.
      Log::WriteError("TDriver.OperationFN", failure.what());
    }
    // The inner handler has ended by now, so the bare throw passes on the print's exception.
    throw;
  }
  // Other operations take the modes, such as ModeOffline, from this stored copy, so it is read
  // anew once the command has gone through. When Execute throws, the old copy stays.
  Current().RegData = GetRegData();
}

}  // namespace kestu
