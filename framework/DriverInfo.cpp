#include "framework/DriverInfo.h"

#include <array>

#include "addin/Common.Log.h"
#include "framework/BuildSettings.h"
#include "platform/Exception.h"

namespace kestu {

std::string_view EquipmentTypeName(TEquipmentType::TValue value) {
  static constexpr std::array Names = {
      "СканерШтрихкода", "СчитывательМагнитныхКарт", "ФискальныйРегистратор", "ПринтерЧеков",
      "ПринтерЭтикеток", "ДисплейПокупателя",        "ТерминалСбораДанных",   "ЭквайринговыйТерминал",
      "ЭлектронныеВесы", "ВесыСПечатьюЭтикеток",     "СчитывательRFID",       "ККТ",
      "Видеокамера",     "ЭлектронныеЗамки",         "СистемаЛояльности",     "НеизвестныйТипОборудования",
  };
  static_assert(Names.size() == TEquipmentType::etUnknown + 1);
  if (value >= Names.size()) throw Exception("Enum value unacceptable");
  return Names[value];
}

TGuarded<TDriverInfo>& DriverInfo() {
  static const TImmortal<TGuarded<TDriverInfo>> info;
  return *info;
}

void ClearDriverInfo(TDriverInfo& info) {
  info.EquipmentType = TEquipmentType::etUnknown;
  info.IntegrationComponent = false;
  info.MainDriverInstalled = false;
  info.LogIsEnabled = false;
  info.IsEmulator = false;
  info.LocalizationSupported = false;
  info.AutoSetup = false;
  info.DownloadURL.clear();
}

std::string_view GetDriverVersion() {
  return LibraryVersion;
}

std::string_view GetDownloadURL() {
  return ConfiguredDownloadURL;
}

}  // namespace kestu
