#pragma once

#include <fmt/format.h>

#include "tests/support/SampleCalls.h"
#include "tests/support/Testing.h"

namespace standin {

// The built library, connected to a simulated register whose shift is open.
class TShopTest : public testing::Test {
 protected:
  TShopTest() {
    Ecr.Change([](TRegisterModel& model) { model.ShiftOpen = true; });
    Reconnect();
  }

  // A library that is already loaded keeps its log on for the next test, and its file too.
  ~TShopTest() override {
    Driver.Call("GetDataKKT", {"00000000-0000-0000-0000-000000000000", ""});
    std::filesystem::remove_all(LogFolder());
  }

  static std::filesystem::path LogFolder() { return Home() / ".kestu.id.data/logs/fr_kestu1c8x4n"; }

  static std::string Setting(std::string_view name, std::string_view value) {
    return fmt::format(R"(<Parameter Name="{}" Value="{}"/>)", name, value);
  }

  static std::string Input(std::string_view attributes = {}) {
    return fmt::format("<InputParameters><Parameters {}/></InputParameters>", attributes);
  }

  // An output document whose only content is a Parameters element with these attributes.
  static std::string Output(std::string_view attributes, std::string_view root = "OutputParameters") {
    return fmt::format("{0}<{1}>\n  <Parameters {2}/>\n</{1}>\n", XmlDeclaration, root, attributes);
  }

  void Reconnect(std::string_view moreSettings = {}) {
    Id = Connect(Driver, Ecr, moreSettings);
    Ecr.TakeExchanges();
  }

  void ReconnectWithModes(int mode, int extMode) {
    Ecr.Change([=](TRegisterModel& model) {
      model.Mode = mode;
      model.ExtMode = extMode;
    });
    Reconnect();
  }

  // Calls a fiscal method of the connected device, after which Sent holds that call's commands.
  TCall Call(std::string_view method, TValues params) {
    params.insert(params.begin(), Id);
    TCall call = Driver.Call(method, params);
    Sent = Ecr.TakeCommands();
    return call;
  }

  // The same for a call that has to succeed; gives its last parameter, when that is a text.
  std::string Succeed(std::string_view method, const TValues& params = {}) {
    const TCall call = Call(method, params);
    EXPECT_TRUE(call.Succeeded()) << method << ": " << Driver.LastError();
    const auto* text = std::get_if<std::string>(&call.Params.back());
    return text != nullptr ? *text : "";
  }

  // The same for a call that has to answer False; gives the last error.
  std::string Fail(std::string_view method, const TValues& params = {}) {
    return Call(method, params).Result == TValue(false) ? Driver.LastError() : "no failure";
  }

  static inline const std::string BadAnswer = "Ошибка при получении ответа от ККТ";
  static inline const std::string BadParameters = "Ошибка входных параметров команды";
  static inline const std::string NoRootNode = "Некорректные входные параметры XML. Не найден корневой узел";

  TSimulatedRegister Ecr;
  TLibrary Library{DRIVER_LIBRARY};
  TAddIn Driver{Library, DriverName};
  std::string Id;
  TTexts Sent;
};

}  // namespace standin
