/*
 * Loads a probe library and calls its component "Recorder" as a host would, to test what surrounds
 * the operations: the method table, conversion of parameters, errors, settings as properties,
 * descriptions and the log. An operation of the Recorder leaves what it received in the property
 * Trace, and the tests read it back from there. A failed call answers False, leaves its parameters
 * untouched and puts its message where GetLastError finds it. The log switch reaches beyond one
 * component, so the fixture turns it off at the end.
 */
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "tests/support/StandInHost.h"
#include "tests/support/Testing.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Framework : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so Driver can still be called. Without it a
  // log that one test has switched on could stay on for the next test in the same process.
  ~Framework() override { Apply("<Parameter Name='LogEnabled' Value='false'/>"); }

  // The first parameter comes back as the new device's identifier, and "as passed" has to come
  // back unchanged.
  TCall Apply(const std::string& parameters) {
    return Driver.Call("ConnectEquipment", {"", "<Parameters>" + parameters + "</Parameters>", "as passed"});
  }

  // The last error of a call that has to answer False and leave its parameters alone.
  std::string ErrorOf(std::string_view method, const TValues& params) {
    const TCall call = Driver.Call(method, params);
    EXPECT_TRUE(call.Completed);
    EXPECT_EQ(call.Result, TValue(false));
    EXPECT_EQ(call.Params, params);
    return Driver.LastError();
  }

  // The order of these members matters: they are destroyed from the bottom up, so the component
  // goes before its library, and both before the home that holds the log folder.
  const TTempHome TestHome;
  const std::string LogFolder = TestHome.Path / ".kestu.id.data/recorder/";
  TLibrary Library{PROBE_LIBRARY};
  TAddIn Driver{Library, "Recorder"};
};

TEST_F(Framework, HasItsThirtyTwoMethodsInOrder) {
  TTexts methods;
  // Alias 0 is the Russian name and alias 1 the English one. The position in the table is compared
  // too, because a host calls a method by its index; inserting a method in the middle would shift
  // all that follow.
  for (long i = 0; i < Driver->GetNMethods(); ++i) {
    const std::string russian = Driver.Take(Driver->GetMethodName(i, 0));
    methods.push_back(
        fmt::format("{} {} {}", russian, Driver.Take(Driver->GetMethodName(i, 1)), Driver->GetNParams(i)));
  }
  EXPECT_EQ(methods, (TTexts{
                         "ПолучитьРевизиюИнтерфейса GetInterfaceRevision 0",
                         "ПолучитьОписание GetDescription 1",
                         "ПолучитьОшибку GetLastError 1",
                         "ПодключитьОборудование ConnectEquipment 3",
                         "ОтключитьОборудование DisconnectEquipment 1",
                         "ПараметрыОборудования EquipmentParameters 2",
                         "ТестированиеОборудования EquipmentTest 4",
                         "ПолучитьДополнительныеДействия GetAdditionalActions 1",
                         "ВыполнитьДополнительноеДействие DoAdditionalAction 1",
                         "АвтонастройкаОборудования EquipmentAutoSetup 5",
                         "УстановитьИнформациюПриложения SetApplicationInformation 1",
                         "ПолучитьШаблонЛокализации GetLocalizationPattern 1",
                         "УстановитьЛокализацию SetLocalization 2",
                         "ПолучитьПараметрыККТ GetDataKKT 2",
                         "ОперацияФН OperationFN 3",
                         "ОткрытьСмену OpenShift 3",
                         "ЗакрытьСмену CloseShift 3",
                         "СформироватьЧек ProcessCheck 4",
                         "СформироватьЧекКоррекции ProcessCorrectionCheck 4",
                         "НапечататьТекстовыйДокумент PrintTextDocument 2",
                         "НапечататьЧекВнесенияВыемки CashInOutcome 3",
                         "НапечататьОтчетБезГашения PrintXReport 2",
                         "ПолучитьТекущееСостояние GetCurrentStatus 3",
                         "ОтчетОТекущемСостоянииРасчетов ReportCurrentStatusOfSettlements 3",
                         "ОткрытьДенежныйЯщик OpenCashDrawer 1",
                         "ПолучитьШиринуСтроки GetLineLength 2",
                         "НапечататьКопиюЧека PrintCheckCopy 2",
                         "ОткрытьСессиюРегистрацииКМ OpenSessionRegistrationKM 1",
                         "ЗакрытьСессиюРегистрацииКМ CloseSessionRegistrationKM 1",
                         "ЗапросКМ RequestKM 3",
                         "ПолучитьРезультатыЗапросаКМ GetProcessingKMResult 3",
                         "ПодтвердитьКМ ConfirmKM 3",
                     }));
}

TEST_F(Framework, TheSmallStandardMethodsAnswer) {
  EXPECT_EQ(Driver.Call("GetInterfaceRevision", {}).Result, TValue(4007));
  // The second column is what is passed and the third what the host must find afterwards.
  // EquipmentAutoSetup copies its second parameter to the third. A lone "<" is accepted where the
  // text is not parsed at all, and disconnecting an unknown device counts as success.
  const std::tuple<const char*, TValues, TValues> cases[] = {
      {"GetAdditionalActions", {1}, {""}},
      {"EquipmentAutoSetup", {0, "in", 2, 3, 4}, {0, "in", "in", 3, 4}},
      {"SetApplicationInformation", {"<"}, {"<"}},
      {"GetLocalizationPattern", {1}, {XmlDeclaration}},
      {"SetLocalization", {"ru", "<"}, {"ru", "<"}},
      {"DisconnectEquipment", {"unknown"}, {"unknown"}},
      {"EquipmentTest", {0, "<Parameters/>", 2, 3}, {0, "<Parameters/>", "Самописец", ""}},
  };
  for (const auto& [method, passed, returned] : cases) {
    const TCall call = Driver.Call(method, passed);
    EXPECT_TRUE(call.Succeeded()) << method;
    EXPECT_EQ(call.Params, returned) << method;
  }
}

TEST_F(Framework, TheLastErrorIsAlways1001AndOutlivesLaterSuccesses) {
  // Before the first failure the code is 0 and the text is empty.
  EXPECT_EQ(Driver.Call("GetLastError", {1}).Result, TValue(0));
  EXPECT_EQ(Driver.LastError(), "");
  EXPECT_EQ(ErrorOf("DoAdditionalAction", {"Done"}), "Action not found");
  EXPECT_EQ(ErrorOf("OpenCashDrawer", {"2"}), "нет устройства 2");
  // A success does not clear the error, so a host has to look at the result of a call before it
  // asks for the last error.
  EXPECT_TRUE(Driver.Call("OpenCashDrawer", {"1"}).Succeeded());
  EXPECT_EQ(Driver.Call("GetLastError", {1}).Result, TValue(1001));
  EXPECT_EQ(Driver.LastError(), "нет устройства 2");
  // Failures are not reported to the host's connection; GetLastError is how it learns of them.
  EXPECT_THAT(Driver.Connection.Reports, testing::IsEmpty());
}

TEST_F(Framework, DescribesTheDriverWithTheLogsLiveState) {
  // All but the log's state is fixed, so both checks below share one text.
  const auto description = [this](std::string_view logIsEnabled) {
    return fmt::format(
        R"({}<DriverDescription Name="recorder" Description="Самописец" EquipmentType="ККТ" )"
        R"(IntegrationComponent="False" MainDriverInstalled="False" DriverVersion="1.1.1.68" IsEmulator="False" )"
        R"(LocalizationSupported="False" AutoSetup="False" IntegrationComponentVersion="1.1.1.68" )"
        R"(DownloadURL="{}" LogIsEnabled="{}" LogPath="{}"/>)"
        "\n",
        XmlDeclaration, DOWNLOAD_URL, logIsEnabled, LogFolder);
  };
  EXPECT_EQ(Driver.Call("GetDescription", {""}).Text(0), description("False"));
  // The setting is given by its Russian name in lower case, and "1" is accepted as true.
  Apply("<Parameter Name='логвключен' Value='1'/>");
  EXPECT_EQ(Driver.Call("GetDescription", {""}).Text(0), description("True"));
}

TEST_F(Framework, DescribesTheSettings) {
  const TCall call = Driver.Call("EquipmentParameters", {"as passed", ""});
  EXPECT_EQ(call.Text(0), "as passed");
  const std::string& text = call.Text(1);

  // The resource is kept in the very form that the host gets, but for its first line.
  const std::string resource = ReadFile(SETTINGS_RESOURCE);
  EXPECT_EQ(text, XmlDeclaration + resource.substr(resource.find('\n') + 1));
  EXPECT_THAT(text, StartsWith(XmlDeclaration + R"(<Settings>
  <Page Caption="Параметры связи">
    <Group Caption="Параметры подключения">
      <Parameter Name="IPAddress" Caption="IP адрес" TypeValue="String" DefaultValue="127.0.0.1"/>
      <Parameter Name="IPPort" Caption="IP порт" TypeValue="Number" DefaultValue="32040"/>
      <Parameter Name="TimeZone" Caption="Часовая зона" TypeValue="Number" Description="Часовая зона" DefaultValue="2">
        <ChoiceList>
          <Item Value="1">часовая зона UTC+2</Item>
)"));
  EXPECT_THAT(text, HasSubstr(R"(<Item Value="1">1 – шрифт "А" (стандартный)</Item>)"));
  // The trailing blank in each pattern keeps longer names such as "<Parameters" from being
  // counted.
  for (const auto& [element, count] : {std::pair{"<Page ", 2}, {"<Group ", 5}, {"<Parameter ", 16}}) {
    // The iterator keeps a pointer to the regex, so this has to be a named object that lives
    // through the count.
    const std::regex tag(element);
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), tag), {}), count) << element;
  }
}

TEST_F(Framework, EachConnectMakesANewIdentifier) {
  const TCall first = Apply("");
  EXPECT_TRUE(first.Succeeded());
  // The whole text has to match: upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12,
  // without braces.
  EXPECT_THAT(first.Text(0), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
  EXPECT_EQ(first.Text(2), "as passed");
  EXPECT_NE(Apply("").Text(0), first.Text(0));
}

TEST_F(Framework, SettingsBecomeProperties) {
  // След is the Russian name of Trace, and names are matched without regard to case. The control
  // character inside the value is removed, which leaves аб. Elements other than Parameter are
  // skipped, as are those whose Name is missing or empty, so neither x reaches Trace.
  EXPECT_TRUE(Apply("<PARAMETER Name='след' Value='а\x01б'/><Other Name='Trace' Value='x'/>"
                    "<Parameter Value='x'/><Parameter Name='' Value='x'/>"
                    "<Parameter Name='New' Value='1'/><Parameter Name='не существует'/>")
                  .Succeeded());
  // Spelled differently, the name still finds the property made by the first call; the count at
  // the end would show a duplicate.
  EXPECT_TRUE(Apply("<Parameter Name='NEW' Value='2'/>").Succeeded());
  EXPECT_EQ(Driver.GetProperty("Trace"), TValue("аб"));
  EXPECT_EQ(Driver.GetProperty("New"), TValue("2"));
  EXPECT_EQ(Driver.GetProperty("не существует"), TValue());
  EXPECT_EQ(Driver->GetNProps(), 5);
}

TEST_F(Framework, ABadSettingStopsTheWalk) {
  // The root has to be spelled exactly Parameters, although the elements inside it are matched in
  // any case.
  EXPECT_EQ(ErrorOf("ConnectEquipment", {"", "<parameters/>", ""}),
            "Некорректные входные данные XML структуры");

  // There is no rollback: A, which stands before the forbidden setting, keeps its new value, and B
  // after it is never created.
  EXPECT_FALSE(Apply("<Parameter Name='A' Value='1'/><Parameter Name='LastErrorDescription' Value=''/>"
                     "<Parameter Name='B' Value='1'/>")
                   .Succeeded());
  EXPECT_EQ(Driver.LastError(), "Свойство \"LastErrorDescription\" запрещено к изменению.");
  EXPECT_EQ(Driver.GetProperty("A"), TValue("1"));
  EXPECT_EQ(Driver.FindProp("B"), -1);

  // The text is stored before it is converted, so the property reads да even though the call
  // fails.
  EXPECT_FALSE(Apply("<Parameter Name='LogEnabled' Value='да'/>").Succeeded());
  EXPECT_EQ(Driver.LastError(), "Не удалось преобразовать значение \"да\" к типу Булево");
  EXPECT_EQ(Driver.GetProperty("LogEnabled"), TValue("да"));
}

TEST_F(Framework, AnUnknownPropertyReadsAsZeroAndLeavesTheLastError) {
  // The action asks for a property Amount that does not exist. It gets 0 and the call succeeds,
  // yet the message is left as the last error; a last error alone therefore does not prove a
  // failed call.
  EXPECT_TRUE(Driver.Call("DoAdditionalAction", {"Count"}).Succeeded());
  EXPECT_EQ(Driver.GetProperty("Trace"), TValue("0"));
  EXPECT_EQ(Driver.LastError(), "Свойство \"Amount\" не существует");
}

TEST_F(Framework, FailuresAndRefusedRegistrationsAreLogged) {
  Apply("<Parameter Name='LogEnabled' Value='true'/>");
  ErrorOf("DoAdditionalAction", {"x"});
  // Constructed after the log is on, because the refusal happens while a component registers its
  // properties: the name trace is already taken by Trace, whatever its case. The line has to be
  // the last one in the log.
  const TAddIn second(Library, "Recorder");
  EXPECT_THAT(ReadLog(LogFolder), HasSubstr("TIME\tERROR\tException: \tAction not found\n"));
  EXPECT_THAT(ReadLog(LogFolder),
              testing::EndsWith("TIME\tDEBUG\tTEcrDriver: \tСвойство с указанным именем уже "
                                "зарегистрировано. [Двойник,trace]\n"));
}

TEST_F(Framework, ADevicesLogSwitchGoesWithItsDisconnectOrItsComponent) {
  // The devices are connected through one component and observed through another, so the switch is
  // seen to belong to the device and not to the component that asks.
  const std::string settings = "<Parameters><Parameter Name='LogEnabled' Value='true'/></Parameters>";
  const auto isLogged = [this](const std::string& id) {
    // Made only to select the device; its result is not looked at. GetDescription then tells the
    // state of the log for that device.
    Driver.Call("GetLineLength", {id, 0});
    return Driver.Call("GetDescription", {""}).Text(0).find("LogIsEnabled=\"True\"") != std::string::npos;
  };
  // Held in an optional so that the component can be destroyed in the middle of the test.
  std::optional<TAddIn> other(std::in_place, Library, "Recorder");
  const std::string first = other->Call("ConnectEquipment", {"", settings, ""}).Text(0);
  const std::string second = other->Call("ConnectEquipment", {"", settings, ""}).Text(0);
  EXPECT_TRUE(isLogged(first));
  other->Call("DisconnectEquipment", {first});
  EXPECT_FALSE(isLogged(first));
  EXPECT_TRUE(isLogged(second));
  // The second device was never disconnected; destroying the component that connected it has to be
  // enough.
  other.reset();
  EXPECT_FALSE(isLogged(second));
}

TEST_F(Framework, EachFiscalMethodReachesItsOperation) {
  // The control character has to be dropped, so the operations see да. The letter after \x0B is
  // Cyrillic; a Latin a would be read as one more digit of the escape.
  const TValue in = "<In>д\x0Bа</In>";
  const TValue out = XmlDeclaration + "<Out/>\n";
  struct TCase {
    const char* Method;
    TValues Passed;
    const char* Trace;
    TValues Returned;  // the last parameters
  };
  // The trace shows the values after conversion. OperationFN turns 257 into 1, which is 257 - 256;
  // the text "true" and the number 0 become booleans; -100.015 arrives as -1000150, in
  // ten-thousandths; and the copy's number 15 arrives as text.
  const TCase cases[] = {
      {"GetDataKKT", {"1", ""}, "GetDataKKT ", {out}},
      {"OperationFN", {"1", 257, in}, "OperationFN 1 да", {}},
      {"OpenShift", {"1", in, ""}, "OpenShift да", {out}},
      {"CloseShift", {"1", in, ""}, "CloseShift да", {out}},
      {"ProcessCheck", {"1", "true", in, ""}, "ProcessCheck true false да", {out}},
      {"ProcessCorrectionCheck", {"1", 0, in, ""}, "ProcessCorrectionCheck false да", {out}},
      {"PrintTextDocument", {"1", in}, "PrintTextDocument да", {}},
      {"CashInOutcome", {"1", in, -100.015}, "CashInOutcome -1000150 да", {}},
      {"PrintXReport", {"1", in}, "PrintXReport да", {}},
      {"GetCurrentStatus", {"1", in, ""}, "GetCurrentStatus да", {out}},
      {"ReportCurrentStatusOfSettlements", {"1", in, ""}, "Settlements да", {out}},
      {"OpenCashDrawer", {"1"}, "OpenCashDrawer", {}},
      {"GetLineLength", {"1", ""}, "GetLineLength", {42}},
      {"PrintCheckCopy", {"1", 15}, "PrintCheckCopy 15", {}},
      {"OpenSessionRegistrationKM", {"1"}, "OpenKM", {}},
      {"CloseSessionRegistrationKM", {"1"}, "CloseKM", {}},
      {"RequestKM", {"1", in, ""}, "RequestKM да", {out}},
      {"GetProcessingKMResult", {"1", "", ""}, "GetProcessingKMResult ", {out, 3}},
      {"ConfirmKM", {"1", "guid", "1"}, "ConfirmKM guid 1", {}},
  };
  // Taken by value because returned is extended below.
  for (auto [method, passed, trace, returned] : cases) {
    SCOPED_TRACE(method);
    const TCall call = Driver.Call(method, passed);
    EXPECT_TRUE(call.Succeeded());
    EXPECT_EQ(Driver.GetProperty("Trace"), TValue(trace));
    // Completes the expected parameters: those passed, less as many at the end as are returned,
    // then the returned ones. For GetProcessingKMResult 3 are passed and 2 returned, so "1" is
    // kept and the output and 3 follow.
    returned.insert(returned.begin(), passed.begin(), passed.end() - std::ssize(returned));
    EXPECT_EQ(call.Params, returned);

    // All the parameters are bad, including numbers and XML, so the message about the device
    // proves that nothing else is converted before it is selected.
    TValues rubbish(passed.size(), "<");
    EXPECT_EQ(ErrorOf(method, rubbish), "нет устройства <") << "the device is selected first";
  }
}

TEST_F(Framework, TheFirstBadParameterInReadingOrderIsReported) {
  // Several cases hold two bad values, and the message must belong to the earlier one. 4294967297
  // is 2^32 + 1, which would pass for 1 if it were cut to 32 bits. Infinity is no amount of money,
  // and "nan" is no integer. In the last case the parameters are good and the operation itself
  // fails, so "as passed" shows that the output is not touched then either.
  const std::tuple<const char*, TValues, const char*> cases[] = {
      {"OperationFN",
       {"1", 4294967297.0, "<"},
       "Не удалось преобразовать значение \"4294967297\" к типу Целое число"},
      {"ProcessCheck", {"1", "может", "<", ""}, "Не удалось преобразовать значение \"может\" к типу Булево"},
      {"CashInOutcome", {"1", "<", "x"}, "In 'stream:'"},
      {"CashInOutcome",
       {"1", "<a/>", INFINITY},
       "Не удалось преобразовать значение \"inf\" к типу Денежная сумма"},
      {"ConfirmKM", {"1", TBlob{"1"}, "nan"}, "Не удалось преобразовать значение \"nan\" к типу Целое число"},
      {"GetCurrentStatus", {"1", "", "as passed"}, "In 'stream:'"},
      {"RequestKM", {"1", "<Fail/>", "as passed"}, "сбой операции"},
  };
  for (const auto& [method, params, message] : cases) {
    // Compares the beginning because the XML parser's messages go on with details after the name
    // of the stream.
    EXPECT_THAT(ErrorOf(method, params), StartsWith(message));
  }
}

}  // namespace
}  // namespace standin
