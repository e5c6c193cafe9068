#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "addin/uExtAddInLib2000.h"
#include "framework/DriverInfo.h"
#include "platform/Xml.h"

namespace kestu {

struct TResult {
  std::int32_t Code = 0;
  std::string Description;
};

inline void SetResult(TResult& result, std::string text, std::int32_t code) {
  result = {code, std::move(text)};
}

inline void ClearResult(TResult& result) {
  result = {};
}

// What a test of the connection tells the user.
struct TTestReport {
  std::string Description;
  std::string DemoMode;
};

using TActionMethod = std::function<void()>;

constexpr std::string_view BadXmlStructureMessage = "Некорректные входные данные XML структуры";

// The base of an equipment driver: the thirteen methods that the host asks of any equipment, the last
// error and the settings.
class TCommonDriver : public TExtNativeComponent {
 public:
  // Names the driver and its log. Called once, at load.
  static void RegisterDriver(std::string_view id, std::string_view description);

  // Removes the log switches of the devices that are still connected.
  ~TCommonDriver() override;

 protected:
  void Register() override;

  // A registration that is refused is only logged.
  void AddProperty(std::string_view russian, std::string_view english, bool readOnly,
                   TVariant value) override;

  // The caption of the component's own log lines.
  virtual std::string_view ClassName() const { return "TCommonDriver"; }

  virtual void SetDriverInfo(TDriverInfo& info) const;

  // Makes the device filed under `id` the one that the call works on, or throws.
  virtual void SelectDevice(const std::string& id) = 0;

  virtual void RegisterMethods();
  virtual void RegisterSettings();

  // Makes a new DeviceId and files its log switch. An override calls it once the device has answered.
  virtual void ConnectDevice();
  virtual void DisconnectDevice(const std::string& id);
  virtual TTestReport TestDevice();

  virtual std::string GetParametersXml();
  virtual std::string GetDescriptionXml();
  virtual std::string GetAdditionalActionsXml();

  // Runs the additional action that AddAction has declared under that name.
  virtual void DoAction(const std::string& name);
  void AddAction(std::string name, TActionMethod action);

  virtual TVariant GetInterfaceRevisionHandler(TParams params);

  // The frame of a handler: True when `body` returns; when it throws, the last error and False.
  bool Guarded(const std::function<void()>& body);
  void SetLastError(const std::string& message);

  // The XML text in a parameter, less the control characters that would keep it from parsing.
  static TXmlDocument ParseXmlParam(const TVariant& param);

  // Sets a property for each <Parameter>, adding those that the component does not know.
  void ApplyParameters(const TXmlDocument& settings);

  // A property that does not exist reads as empty and sets the last error; a value that does not
  // convert throws.
  TVariant GetPropertyAsVariant(std::string_view name);
  bool GetPropertyAsBoolean(std::string_view name) { return GetPropertyAsVariant(name).AsBoolean(); }
  std::int32_t GetPropertyAsInteger(std::string_view name) { return GetPropertyAsVariant(name).AsInteger(); }
  std::string GetPropertyAsString(std::string_view name) { return GetPropertyAsVariant(name).AsString(); }

  static void SetLogEnabled(bool enabled);
  static bool IsLogEnabled();

  // A row of a class's table of methods.
  template <class Driver>
  struct TMethodRow {
    std::string_view Russian;
    std::string_view English;
    std::int32_t ParamCount = 0;
    TVariant (Driver::*Handler)(TParams params);
  };

  template <class Driver>
  void AddMethods(Driver* self, std::initializer_list<TMethodRow<Driver>> rows) {
    for (const auto& row : rows) {
      AddMethod(row.Russian, row.English, row.ParamCount, std::bind_front(row.Handler, self));
    }
  }

  static constexpr std::string_view LogEnabledSetting = "LogEnabled";

  bool Connected = false;
  TResult LastError;     // a later success does not clear it
  std::string DeviceId;  // of the last successful connect

 private:
  struct TAction {
    std::string Name;
    TActionMethod Run;
  };

  void ApplyParameter(const std::string& name, const TVariant& value);

  TVariant GetDescriptionHandler(TParams params);
  TVariant GetLastErrorHandler(TParams params);
  TVariant ConnectEquipmentHandler(TParams params);
  TVariant DisconnectEquipmentHandler(TParams params);
  TVariant EquipmentParametersHandler(TParams params);
  TVariant EquipmentTestHandler(TParams params);
  TVariant GetAdditionalActionsHandler(TParams params);
  TVariant DoAdditionalActionHandler(TParams params);
  TVariant EquipmentAutoSetupHandler(TParams params);
  TVariant SetApplicationInformationHandler(TParams params);
  TVariant GetLocalizationPatternHandler(TParams params);
  TVariant SetLocalizationHandler(TParams params);

  std::vector<TAction> FActions;
  std::set<std::string> FLogSwitches;  // the identifiers that this component has put in DeviceLogSwitches
};

}  // namespace kestu
