// The thirteen methods that the host asks of every kind of equipment.
#include "addin/Common.Log.h"
#include "addin/XmlRoutines.h"
#include "framework/uCommonDriver.h"

namespace kestu {

void TCommonDriver::RegisterMethods() {
  using T = TCommonDriver;
  AddMethods(
      this,
      {
          {"ПолучитьРевизиюИнтерфейса", "GetInterfaceRevision", 0, &T::GetInterfaceRevisionHandler},
          {"ПолучитьОписание", "GetDescription", 1, &T::GetDescriptionHandler},
          {"ПолучитьОшибку", "GetLastError", 1, &T::GetLastErrorHandler},
          {"ПодключитьОборудование", "ConnectEquipment", 3, &T::ConnectEquipmentHandler},
          {"ОтключитьОборудование", "DisconnectEquipment", 1, &T::DisconnectEquipmentHandler},
          {"ПараметрыОборудования", "EquipmentParameters", 2, &T::EquipmentParametersHandler},
          {"ТестированиеОборудования", "EquipmentTest", 4, &T::EquipmentTestHandler},
          {"ПолучитьДополнительныеДействия", "GetAdditionalActions", 1, &T::GetAdditionalActionsHandler},
          {"ВыполнитьДополнительноеДействие", "DoAdditionalAction", 1, &T::DoAdditionalActionHandler},
          {"АвтонастройкаОборудования", "EquipmentAutoSetup", 5, &T::EquipmentAutoSetupHandler},
          {"УстановитьИнформациюПриложения", "SetApplicationInformation", 1,
           &T::SetApplicationInformationHandler},
          {"ПолучитьШаблонЛокализации", "GetLocalizationPattern", 1, &T::GetLocalizationPatternHandler},
          {"УстановитьЛокализацию", "SetLocalization", 2, &T::SetLocalizationHandler},
      });
}

TVariant TCommonDriver::GetInterfaceRevisionHandler(TParams /*params*/) {
  constexpr std::int32_t InterfaceRevision = 4007;
  return InterfaceRevision;
}

TVariant TCommonDriver::GetDescriptionHandler(TParams params) {
  return Guarded([&] { params[0] = GetDescriptionXml(); });
}

std::string TCommonDriver::GetDescriptionXml() {
  const TDriverInfo info = DriverInfo().Copy();
  TXmlDocument document = NewXmlDocument();
  document.AppendChild(NewXmlElement("DriverDescription",
                                     {
                                         {"Name", info.Name},
                                         {"Description", info.Description},
                                         {"EquipmentType", EquipmentTypeName(info.EquipmentType)},
                                         {"IntegrationComponent", info.IntegrationComponent},
                                         {"MainDriverInstalled", info.MainDriverInstalled},
                                         {"DriverVersion", info.DriverVersion},
                                         {"IsEmulator", info.IsEmulator},
                                         {"LocalizationSupported", info.LocalizationSupported},
                                         {"AutoSetup", info.AutoSetup},
                                         {"IntegrationComponentVersion", info.IntegrationComponentVersion},
                                         {"DownloadURL", info.DownloadURL},
                                         {"LogIsEnabled", IsLogEnabled()},
                                         {"LogPath", Log::GetLogFileName(/*folderOnly=*/true)},
                                     }));
  return XmlToText(document);
}

TVariant TCommonDriver::GetLastErrorHandler(TParams params) {
  params[0] = LastError.Description;
  return LastError.Code;
}

TVariant TCommonDriver::ConnectEquipmentHandler(TParams params) {
  return Guarded([&] {
    ApplyParameters(ParseXmlParam(params[1]));
    ConnectDevice();
    params[0] = DeviceId;
  });
}

TVariant TCommonDriver::DisconnectEquipmentHandler(TParams params) {
  return Guarded([&] { DisconnectDevice(params[0].AsString()); });
}

TVariant TCommonDriver::EquipmentParametersHandler(TParams params) {
  return Guarded([&] { params[1] = GetParametersXml(); });
}

TVariant TCommonDriver::EquipmentTestHandler(TParams params) {
  return Guarded([&] {
    ApplyParameters(ParseXmlParam(params[1]));
    const TTestReport report = TestDevice();
    params[2] = report.Description;
    params[3] = report.DemoMode;
  });
}

TVariant TCommonDriver::GetAdditionalActionsHandler(TParams params) {
  return Guarded([&] { params[0] = GetAdditionalActionsXml(); });
}

TVariant TCommonDriver::DoAdditionalActionHandler(TParams params) {
  return Guarded([&] { DoAction(params[0].AsString()); });
}

TVariant TCommonDriver::EquipmentAutoSetupHandler(TParams params) {
  params[2] = params[1];
  return true;
}

TVariant TCommonDriver::SetApplicationInformationHandler(TParams /*params*/) {
  return true;
}

TVariant TCommonDriver::GetLocalizationPatternHandler(TParams params) {
  // Not Guarded: this method leaves the last error alone.
  try {
    params[0] = XmlToText(NewXmlDocument());
    return true;
  } catch (...) {
    return false;
  }
}

TVariant TCommonDriver::SetLocalizationHandler(TParams /*params*/) {
  return true;
}

}  // namespace kestu
