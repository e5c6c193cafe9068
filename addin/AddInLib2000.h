#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "addin/HostServices.h"
#include "platform/Exception.h"
#include "platform/Variant.h"

namespace kestu {

struct _tVariant;

constexpr std::int32_t NotFound = -1;
constexpr std::int32_t RussianAlias = 0;
constexpr std::int32_t EnglishAlias = 1;
// The host sees extension number k as the method number FirstExtensionNumber + k.
constexpr std::int32_t FirstExtensionNumber = 30000;

// The parameters of a call. They are in-out: what a handler stores in one goes back to the host.
using TParams = std::span<TVariant>;

// A method's handler. It gets at least as many parameters as the method was registered with.
using TObjectMethod = std::function<TVariant(TParams params)>;

struct TMethod {
  std::u16string Name1;  // Russian
  std::u16string Name2;  // English
  std::int32_t ParamCount = 0;
  TObjectMethod Handler;
};

struct TProperty {
  std::u16string Name1;  // Russian
  std::u16string Name2;  // English; may be empty
  bool ReadOnly = false;
  TVariant Value;
};

using TMethodsList = std::vector<TMethod>;
using TPropertiesList = std::vector<TProperty>;

class EPropertyNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The base of every component: tables of methods and properties, and the operations through which the
// host uses them. A method or property answers to either of its names, in any letter case.
//
// Different components may be called from different threads; calls on one component must not overlap.
class TCustomNativeComponent {
 public:
  // The only way to make a component: a constructor could not reach the overrides of Register.
  template <class Component>
  static std::unique_ptr<Component> Create() {
    auto component = std::make_unique<Component>();
    TCustomNativeComponent& base = *component;
    base.FExtensionName = Component::ExtensionName();
    base.Register();
    return component;
  }

  // A derived class declares its own.
  static std::string_view ExtensionName() { return "AddInNativeExtension"; }
  static std::string_view Version() { return "0.0.0.0"; }

  TCustomNativeComponent() = default;
  TCustomNativeComponent(const TCustomNativeComponent&) = delete;
  TCustomNativeComponent& operator=(const TCustomNativeComponent&) = delete;
  virtual ~TCustomNativeComponent() = default;

  // The host's operations. Texts that they hand out are in host memory. What one of them throws, the
  // host object turns into false, 0 or a null text.
  virtual bool Init(IAddInDefBase connection);
  virtual bool setMemManager(IMemoryManager manager);
  virtual std::int32_t GetInfo();
  virtual void Done();
  virtual bool RegisterExtensionAs(char16_t** name);
  virtual std::int32_t GetNProps();
  virtual std::int32_t FindProp(const char16_t* name);
  virtual char16_t* GetPropName(std::int32_t number, std::int32_t alias);
  virtual bool GetPropValue(std::int32_t number, _tVariant* value);
  virtual bool SetPropValue(std::int32_t number, _tVariant* value);
  virtual bool IsPropReadable(std::int32_t number);
  virtual bool IsPropWritable(std::int32_t number);
  virtual std::int32_t GetNMethods();
  virtual std::int32_t FindMethod(const char16_t* name);
  virtual char16_t* GetMethodName(std::int32_t number, std::int32_t alias);
  virtual std::int32_t GetNParams(std::int32_t number);
  virtual bool GetParamDefValue(std::int32_t method, std::int32_t param, _tVariant* value);
  virtual bool HasRetVal(std::int32_t number);
  virtual bool CallAsProc(std::int32_t number, _tVariant* params, std::int32_t count);
  virtual bool CallAsFunc(std::int32_t number, _tVariant* result, _tVariant* params, std::int32_t count);
  virtual void SetLocale(const char16_t* locale);

 protected:
  // Fills the tables. An override calls the inherited one first.
  virtual void Register();

  virtual void OnInit() {}
  virtual void OnDone() {}

  // Let a derived class serve methods that are not in the table.
  virtual std::int32_t FindMethodExt(std::string_view /*name*/) const { return NotFound; }
  virtual TVariant CallMethodExt(std::int32_t /*number*/, TParams /*params*/) { return false; }
  virtual std::int32_t GetNParamsExt(std::int32_t /*number*/) const { return 0; }
  virtual std::string GetMethodNameExt(std::int32_t /*number*/, std::int32_t /*alias*/) const { return {}; }

  // Both throw when either name is taken.
  void AddMethod(std::string_view russian, std::string_view english, std::int32_t paramCount,
                 TObjectMethod handler);
  virtual void AddProperty(std::string_view russian, std::string_view english, bool readOnly, TVariant value);
  void ClearMethods() { FMethods.clear(); }

  std::int32_t MethodCount() const { return static_cast<std::int32_t>(FMethods.size()); }
  std::int32_t PropertyCount() const { return static_cast<std::int32_t>(FProperties.size()); }
  std::int32_t MethodIndexOf(std::u16string_view name) const;
  std::int32_t PropertyIndexOf(std::string_view name) const;

  // These three throw for a number outside the table.
  const TMethod& GetMethodRecord(std::int32_t number) const;
  const TProperty& GetPropertyRecord(std::int32_t number) const;
  std::string GetMethodNameByAlias(std::int32_t number, std::int32_t alias) const;

  // These three throw EPropertyNotFound. Only StorePropertyValue writes a read-only property.
  TVariant GetPropertyValueByName(std::string_view name) const;
  void SetPropertyValue(std::string_view name, TVariant value);
  void StorePropertyValue(std::string_view name, TVariant value);

  // The steps of a call, from which an override of CallAsFunc makes its own.
  static VarArrayData ReadParams(const _tVariant* params, std::int32_t count);
  TVariant InvokeMethod(std::int32_t number, TParams params);
  void WriteResult(const TVariant& value, _tVariant* result) const;
  void WriteParams(std::span<const TVariant> values, _tVariant* params) const;

  // Clears LastErrorDescription and runs `steps`. When they throw, stores the failure there after
  // `prefix`, reports it to the host and answers false.
  bool RunFunctionCall(std::int32_t number, std::string_view prefix, const std::function<void()>& steps);

 private:
  static constexpr std::string_view LastErrorProperty = "LastErrorDescription";
  static constexpr std::uint32_t FunctionFailedStatus = 1000;
  static constexpr std::uint32_t ProcedureFailedStatus = 1;

  bool HasProperty(std::int32_t number) const { return number >= 0 && number < PropertyCount(); }
  bool HasMethod(std::int32_t number) const { return number >= 0 && number < MethodCount(); }
  std::string MethodNameOrEmpty(std::int32_t number, std::int32_t alias) const;
  TProperty& PropertyToWrite(std::string_view name);
  void ReportError(std::string_view source, std::string_view description,
                   std::uint32_t status) const noexcept;

  TMethodsList FMethods;
  TPropertiesList FProperties;
  IMemoryManager FMemoryManager = nullptr;
  IAddInDefBase FConnection = nullptr;
  std::string_view FExtensionName;
};

class TNativeComponent : public TCustomNativeComponent {};

}  // namespace kestu
