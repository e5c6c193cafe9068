// The component's life: loading, settings, and connecting its registers.
#include "driver/uDriver.h"

#include <fmt/format.h>

#include "addin/Common.Log.h"
#include "addin/ComponentClasses.h"
#include "addin/Directory.h"
#include "driver/FirmwareVersion.h"
#include "platform/Environment.h"
#include "platform/Text.h"

namespace kestu {
namespace {

constexpr std::string_view rsdriverdescription = "Kestu:ККТ с передачей данных в ОФД (ФФД 1.2)";
constexpr std::string_view MinFirmwareVersion = "1.2.10";

// One row per property: RegisterSettings registers it under both names with its default, and
// ReadSettings looks values up by the English name, so a rename has to be made in both places.
struct TSetting {
  std::string_view English;
  std::string_view Russian;
  std::string_view Default;
};

constexpr TSetting Settings[] = {
    {"InterfaceType", "ТипИнтерфейса", "0"},
    {"PortNumber", "НомерCOMПорта", "1"},
    {"BaudRate", "СкоростьCOMПорта", "115200"},
    {"IPAddress", "IPАдрес", "127.0.0.1"},
    {"IPPort", "IPПорт", "32040"},
    {"TextInversion", "ИнверсияТекста", "0"},
    {"TextWeight", "ШиринаТекста", "0"},
    {"TextHeight", "ВысотаТекста", "0"},
    {"FontType", "ТипШрифта", "0"},
    {"FontUnderline", "ПодчеркиваниеШрифта", "0"},
    {"TextAlign", "ВыравниваниеТекста", "0"},
    {"BarcodeWeight", "ШиринаШтрихаКода", "3"},
    {"BarcodeHeight", "ВысотаКода", "50"},
    {"QrErrorCorrection", "УровеньКоррекцииОшибокQr", "2"},
    {"QrDotSize", "РазмерТочкиQr", "3"},
    {"QrTextPosition", "ПоложениеТекстаQr", "0"},
    {"TimeZone", "ЧасоваяЗона", "2"},
    {"ExtLogEnabled", "ВестиЛогОбмена", "false"},
};

}  // namespace

std::string BuildLogFolder() {
  std::string folder =
      fmt::format("{}{}/logs/{}", GetHomeFolder(), Log::DefaultLogFolder, TDriver::ExtensionName());
  TDirectory::TryEnsureDirectory(folder);
  return folder;
}

void InitializeDriverUnit() {
  Log::SetLogDir(BuildLogFolder());
  Log::SetCodePage(cpUTF8);
  // The catch covers the clean-up alone; an exception from the registration below still reaches
  // the caller.
  try {
    Log::CleanOldLogs();
  } catch (const std::exception&) {
    // A home folder that cannot be written must not keep the shop from selling.
  }
  TDriver::RegisterDriver(TDriver::ExtensionName(), rsdriverdescription);
  RegisterComponentClass<TDriver>();
}

void TDriver::RegisterSettings() {
  TEcrDriver::RegisterSettings();
  // A failure is logged and not passed on. The rows before the failing one stay registered, and
  // those after it are not reached.
  try {
    for (const TSetting& setting : Settings) {
      // The Russian name goes first here, the reverse of the field order in TSetting.
      AddProperty(setting.Russian, setting.English, /*readOnly=*/false, setting.Default);
    }
  } catch (...) {
    Log::WriteError("RegisterSettings", GetExceptionMessage());
  }
}

// Has to run before the link is built, since ConnectDevice takes the address, the port and the
// trace flag from the instance.
void TDriver::ReadSettings(TDeviceDriver& instance) {
  instance.IPAddress = GetPropertyAsString("IPAddress");
  instance.IPPort = GetPropertyAsInteger("IPPort");
  instance.TextInversion = GetPropertyAsInteger("TextInversion");
  instance.TextWeight = GetPropertyAsInteger("TextWeight");
  instance.TextHeight = GetPropertyAsInteger("TextHeight");
  instance.FontType = GetPropertyAsInteger("FontType");
  instance.FontUnderline = GetPropertyAsInteger("FontUnderline");
  instance.TextAlign = GetPropertyAsInteger("TextAlign");
  instance.BarcodeWeight = GetPropertyAsInteger("BarcodeWeight");
  instance.BarcodeHeight = GetPropertyAsInteger("BarcodeHeight");
  instance.QrErrorCorrection = GetPropertyAsInteger("QrErrorCorrection");
  instance.QrDotSize = GetPropertyAsInteger("QrDotSize");
  instance.QrTextPosition = GetPropertyAsInteger("QrTextPosition");
  instance.LogEnabled = GetPropertyAsBoolean(LogEnabledSetting);
  instance.ExtLogEnabled = GetPropertyAsBoolean("ExtLogEnabled");
  instance.TimeZone = GetPropertyAsInteger("TimeZone");
}

void TDriver::ConnectDevice() {
  auto instance = std::make_unique<TDeviceDriver>();
  // Set before the instance is in Devices, because PrepareRegister reaches the register through
  // Current(), which throws while this is null. Until the emplace below, the local unique_ptr is
  // the owner.
  CurrentDevice = instance.get();
  try {
    ReadSettings(*instance);
    TDevice& link = instance->Device.emplace(instance->IPAddress, instance->IPPort, /*port2=*/0);
    // Set before the first command, so that the set-up exchange in PrepareRegister is traced as
    // well.
    link.ExtLog = instance->ExtLogEnabled;
    link.Open();
    PrepareRegister();
    TEcrDriver::ConnectDevice();
    // Comes last, so a register that failed to open or to be prepared does not get into Devices.
    // The move hands over ownership without moving the object, and CurrentDevice stays valid.
    Devices.emplace(DeviceId, std::move(instance));
  } catch (...) {
    // The instance is destroyed as the exception leaves this method, and the pointer would be left
    // dangling. Registers connected earlier stay in Devices and can be selected again.
    CurrentDevice = nullptr;
    throw;
  }
}

void TDriver::PrepareRegister() {
  TDeviceDriver& instance = Current();
  // Goes first, so that the set-up commands below do not run with a document still open from
  // before.
  CancelOpenDocument();
  instance.FirmwareVersion = CheckAnswer(Execute("<GET VER='?'/>")).Text("VER");
  // Checked before the clock and the time zone are set, so firmware that is too old is turned away
  // with both unchanged.
  CheckMinVersion(instance.FirmwareVersion, MinFirmwareVersion);
  SetClock();
  Execute(fmt::format("<SET TIMEZONE='{}'/>", instance.TimeZone));
  instance.RegData = GetRegData();
}

void TDriver::DisconnectDevice(const std::string& id) {
  // Cleared before the erase, which destroys the instance it may point to. Erasing an identifier
  // that is not in the map does nothing.
  CurrentDevice = nullptr;
  Devices.erase(id);
  TEcrDriver::DisconnectDevice(id);
}

TTestReport TDriver::TestDevice() {
  // When the connect fails, DeviceId still names an earlier register, which has to stay connected.
  ConnectDevice();
  // By now the whole connect has succeeded, including the version check, and DeviceId names the
  // new register. The test therefore also leaves its clock and time zone set.
  DisconnectDevice(DeviceId);
  return {.Description = "ККТ подключена", .DemoMode = ""};
}

void TDriver::SelectDevice(const std::string& id) {
  if (Trim(id).empty()) throw Exception("Не передан идентификатор устройства");
  const auto found = Devices.find(id);
  // An unknown identifier clears the selection instead of keeping the previous one, so a later
  // call cannot end up on the wrong register.
  CurrentDevice = found != Devices.end() ? found->second.get() : nullptr;
  if (CurrentDevice == nullptr) {
    // The lone "c" is Latin, as scripts that look for this text expect.
    throw Exception(
        fmt::format("Экземпляр устройства c идентификатором {} не существует или уже был отключен", id));
  }
}

TDeviceDriver& TDriver::Current() {
  if (CurrentDevice == nullptr) throw Exception(DeviceOffMessage);
  return *CurrentDevice;
}

}  // namespace kestu
