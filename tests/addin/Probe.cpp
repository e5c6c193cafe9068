// An add-in made of the bridge alone, with components that show what the bridge does.
#include "addin/ComponentClasses.h"
#include "addin/DeviceLogSwitches.h"
#include "addin/uExtAddInLib2000.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

// The base is a parameter so that both component bases get the same tables. Calls go through
// this-> because the members belong to a dependent base, where a bare name would not be looked up.
template <class Base>
class TProbe : public Base {
 protected:
  void Register() override {
    Base::Register();
    this->AddProperty("Счётчик", "Counter", false, 0);
    this->AddProperty("Безымянное", "", false, "первое");
    this->AddProperty("Ещё", "", true, "второе");

    this->AddMethod("Эхо", "Echo", 1, [](TParams params) { return params[0]; });
    // The swap changes the parameters in place, and each call also raises Counter by one, so two
    // calls take it from 0 to 2.
    this->AddMethod("Поменять", "Swap", 2, [this](TParams params) {
      std::swap(params[0], params[1]);
      this->SetPropertyValue("Counter", this->GetPropertyValueByName("Counter").AsInteger() + 1);
      return true;
    });
    // The return type must be spelled out, because a lambda that only throws would be deduced to
    // return void.
    this->AddMethod("Сбой", "Fail", 0, [](TParams) -> TVariant { throw Exception("не вышло"); });
    this->AddMethod("Длинное", "Long", 1, [](TParams params) { return *ParseInt64(params[0].AsString()); });
    this->AddMethod("Размер", "Size", 1, [](TParams params) {
      return static_cast<std::int32_t>(std::get<TBytes>(params[0].Value()).size());
    });
    this->AddMethod("Массив", "Array", 0, [](TParams) { return TVariant(VarArrayData{1, 2}); });
    this->AddMethod("Журнал", "LogSwitch", 2, [](TParams params) {
      DeviceLogSwitches::Set(params[1].AsString(), params[0].AsBoolean());
      return true;
    });
    this->AddMethod("Таблицы", "Tables", 2, [this](TParams params) { return UseTables(params); });
  }

  // Extra is in no table. Its number, 7, comes back unchanged from CallMethodExt, so the result
  // shows which number was passed.
  std::int32_t FindMethodExt(std::string_view name) const override { return name == "Extra" ? 7 : NotFound; }
  TVariant CallMethodExt(std::int32_t number, TParams /*params*/) override { return number; }

 private:
  // Reaches the tables while a call is running. An unknown action changes nothing, and only Get
  // returns something other than an empty TVariant.
  TVariant UseTables(TParams params) {
    const std::string action = params[0].AsString();
    const std::string name = params[1].AsString();
    if (action == "AddMethod") this->AddMethod("Новый", name, 0, {});
    if (action == "AddProperty") this->AddProperty("Новое", name, false, 0);
    if (action == "Set") this->SetPropertyValue(name, 0);
    return action == "Get" ? this->GetPropertyValueByName(name) : TVariant();
  }
};

struct TTraced : TProbe<TExtNativeComponent> {
  static std::string_view ExtensionName() { return "Traced"; }
};

struct TPlain : TProbe<TNativeComponent> {
  static std::string_view ExtensionName() { return "Plain"; }
};

// Fails while its tables are being built, before it could serve a call.
struct TBroken : TNativeComponent {
  static std::string_view ExtensionName() { return "Broken"; }
  void Register() override { throw Exception("не создан"); }
};

// Keeps the base class's name.
struct TFailingInit : TNativeComponent {
  void OnInit() override { throw Exception("не готов"); }
};

// The constructor attribute runs this while the library is being loaded, so the classes are
// registered before a host can ask for them.
[[gnu::constructor]] void Load() {
  RegisterComponentClass<TTraced>();
  RegisterComponentClass<TPlain>();
  RegisterComponentClass<TBroken>();
  RegisterComponentClass<TFailingInit>();
}

}  // namespace
}  // namespace kestu
