// The life of a driver component. Its methods are in StandardMethods.cpp, its settings in Settings.cpp.
#include "framework/uCommonDriver.h"

#include <algorithm>

#include "addin/Common.Log.h"
#include "addin/DeviceLogSwitches.h"
#include "addin/XmlRoutines.h"
#include "framework/BaseSyncObjects.h"
#include "framework/ErrorCatalogue.h"
#include "framework/uCommonUtils.h"
#include "platform/Environment.h"
#include "platform/Guid.h"
#include "platform/Text.h"

namespace kestu {

void TCommonDriver::RegisterDriver(std::string_view id, std::string_view description) {
  Log::SetLogPath(std::string(id));
  Log::WriteHeader();
  DriverInfo().With([&](TDriverInfo& info) {
    info.Name = id;
    info.Description = description;
  });
}

void TCommonDriver::Register() {
  TExtNativeComponent::Register();
  PinLibrary(GetLibraryFileName());
  ClearResult(LastError);
  DriverInfo().With([this](TDriverInfo& info) { SetDriverInfo(info); });
  RegisterMethods();
  RegisterSettings();
}

TCommonDriver::~TCommonDriver() {
  for (const std::string& id : FLogSwitches) DeviceLogSwitches::Remove(id);
}

void TCommonDriver::SetDriverInfo(TDriverInfo& info) const {
  ClearDriverInfo(info);
  info.DownloadURL = GetDownloadURL();
  info.DriverVersion = GetDriverVersion();
  info.IntegrationComponentVersion = info.DriverVersion;
}

void TCommonDriver::ConnectDevice() {
  const bool logEnabled = GetPropertyAsBoolean(LogEnabledSetting);
  DeviceId = GuidToText(NewGuid());
  FLogSwitches.insert(DeviceId);
  DeviceLogSwitches::Set(DeviceId, logEnabled);
  Connected = true;
}

void TCommonDriver::DisconnectDevice(const std::string& id) {
  Connected = false;
  DeviceLogSwitches::Remove(id);
  FLogSwitches.erase(id);
}

TTestReport TCommonDriver::TestDevice() {
  try {
    ConnectDevice();
  } catch (...) {
    DisconnectDevice("");
    throw;
  }
  DisconnectDevice("");
  return {.Description = DriverInfo().Copy().Description, .DemoMode = ""};
}

std::string TCommonDriver::GetAdditionalActionsXml() {
  return {};
}

void TCommonDriver::AddAction(std::string name, TActionMethod action) {
  FActions.push_back({std::move(name), std::move(action)});
}

void TCommonDriver::DoAction(const std::string& name) {
  const auto action =
      std::ranges::find_if(FActions, [&](const TAction& each) { return SameAsciiText(each.Name, name); });
  if (action == FActions.end()) throw Exception("Action not found");
  action->Run();
}

bool TCommonDriver::Guarded(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (...) {
    SetLastError(GetExceptionMessage());
    return false;
  }
}

void TCommonDriver::SetLastError(const std::string& message) {
  SetResult(LastError, message, s_err_unknown);
  Log::Write("Exception", message, mtError);
}

TXmlDocument TCommonDriver::ParseXmlParam(const TVariant& param) {
  return ParseXmlText(StripInvalidXmlChars(param.AsString()));
}

void TCommonDriver::SetLogEnabled(bool enabled) {
  Log::SetLevel(enabled ? llDebug : llNone);
}

bool TCommonDriver::IsLogEnabled() {
  return Log::Level() > llNone;
}

}  // namespace kestu
