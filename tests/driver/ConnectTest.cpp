/*
 * Drives the built driver library through its add-in interface and checks loading, connecting,
 * logging and the registration report against a simulated register. Loading gives each test a
 * fresh copy of the library under a temporary home, while Connecting starts with a driver that is
 * already connected. A test scripts the register's answers by the beginning of a command, makes
 * the call, and then compares the commands received, the returned texts or the log. Answers must
 * be scripted before the call that needs them, and taking the commands empties the register's
 * list.
 */
#include <dlfcn.h>

#include <clocale>

#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A copy of the library, which therefore loads anew.
class Loading : public testing::Test {
 protected:
  // The body runs after the members are initialised, so the temporary folder already exists when
  // the library is copied into it.
  Loading() { fs::copy_file(DRIVER_LIBRARY, Copy); }

  // Must stay the first member: Copy and Folder are built from its path, and members are
  // initialised in order of declaration.
  const TTempHome TestHome;
  const fs::path Copy = TestHome.Path / "libcopy.so";
  const fs::path Folder = TestHome.Path / ".kestu.id.data/logs/fr_kestu1c8x4n";
};

TEST_F(Loading, PreparesTheLogFolderAndNamesTheDriver) {
  // Of these 25 old logs only 20 may be left once the library has loaded.
  for (int i = 0; i < 25; ++i) WriteFile(Folder / fmt::format("{}.log", i));
  // Set before the library loads, because the log folder is handled during loading. The trailing
  // slash must not turn into a doubled one in the LogPath checked below.
  const TScopedVariable home("HOME", (TestHome.Path.string() + '/').c_str());
  const TLibrary library(Copy);
  EXPECT_EQ(FileNames(Folder).size(), 20);
  EXPECT_EQ(library.ClassNames(), "fr_kestu1c8x4n");

  const std::string description = TAddIn(library, DriverName).Call("GetDescription", {""}).Text(0);
  EXPECT_THAT(
      description,
      HasSubstr("Name=\"fr_kestu1c8x4n\" Description=\"Kestu:ККТ с передачей данных в ОФД (ФФД 1.2)\""));
  EXPECT_THAT(description, HasSubstr("LogIsEnabled=\"False\" LogPath=\"" + Folder.string() + "/\""));
  // A null locale only queries. The host's locale must still be "C" after the driver has loaded
  // and run.
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(Loading, AHomeThatCannotBeWrittenDoesNotStopTheDriver) {
  // A plain file stands where a folder is needed, so creating folders below it fails whatever
  // rights the user has.
  WriteFile(TestHome.Path / ".kestu.id.data");
  const TLibrary library(Copy);
  TAddIn driver(library, DriverName);
  const TSimulatedRegister ecr;
  EXPECT_NO_THROW(Connect(driver, ecr));
}

TEST_F(Loading, AComponentKeepsTheLibraryUntilTheProcessEndsAndClosesItsLog) {
  // Runs in the child process of EXPECT_EXIT. Port 0 makes the test of the equipment fail, which
  // puts an error line into the log that LogEnabled switched on.
  const auto host = [this] {
    TLibrary library(Copy);
    TAddIn(library, DriverName)
        .Call("EquipmentTest", {"",
                                "<Parameters><Parameter Name='LogEnabled' Value='true'/>"
                                "<Parameter Name='IPPort' Value='0'/></Parameters>",
                                "", ""});
    library.Unload();
    // With RTLD_NOLOAD dlopen gives a handle only if the library is still loaded, so exit code 0
    // means that it outlived Unload. std::exit also runs the exit handlers, without which the log
    // would lack its stop banner.
    std::exit(dlopen(Copy.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr ? 0 : 1);
  };
  EXPECT_EXIT(host(), testing::ExitedWithCode(0), "");
  const std::string log = ReadLog(Folder / Today("fr_kestu1c8x4n_%Y.%m.%d.log"));
  EXPECT_THAT(log, testing::StartsWith(StartBanner("libcopy.so") + "TIME\tERROR\tException"));
  EXPECT_THAT(log, testing::EndsWith("]\n" + StopBanner));
}

class Connecting : public TShopTest {
 protected:
  // For connects that must fail: the first parameter has to come back as passed. Sent is
  // overwritten by every call, so it shows only the latest attempt.
  std::string ConnectError(std::string_view moreSettings) {
    const TCall call = Driver.Call("ConnectEquipment", {"as passed", Ecr.Settings(moreSettings), ""});
    Sent = Ecr.TakeCommands();
    EXPECT_EQ(call.Text(0), "as passed");
    return Driver.LastError();
  }
};

TEST_F(Connecting, TheSettingsHaveTheirNamesAndDefaults) {
  // A new add-in is needed because the fixture's driver has already been given settings.
  TAddIn fresh(Library, DriverName);
  EXPECT_EQ(fresh.GetProperty("ЛогВключен"), TValue(false));
  TTexts settings;
  for (long i = 2; i < fresh->GetNProps(); ++i) {
    const std::string english = fresh.Take(fresh->GetPropName(i, 1));
    // std::get throws unless the value is text, so this also checks that numbers and flags such as
    // "false" are handed out as strings.
    settings.push_back(fmt::format("{} {} {}", english, fresh.Take(fresh->GetPropName(i, 0)),
                                   std::get<std::string>(fresh.GetProperty(english).value())));
  }
  EXPECT_EQ(settings, (TTexts{
                          "InterfaceType ТипИнтерфейса 0",
                          "PortNumber НомерCOMПорта 1",
                          "BaudRate СкоростьCOMПорта 115200",
                          "IPAddress IPАдрес 127.0.0.1",
                          "IPPort IPПорт 32040",
                          "TextInversion ИнверсияТекста 0",
                          "TextWeight ШиринаТекста 0",
                          "TextHeight ВысотаТекста 0",
                          "FontType ТипШрифта 0",
                          "FontUnderline ПодчеркиваниеШрифта 0",
                          "TextAlign ВыравниваниеТекста 0",
                          "BarcodeWeight ШиринаШтрихаКода 3",
                          "BarcodeHeight ВысотаКода 50",
                          "QrErrorCorrection УровеньКоррекцииОшибокQr 2",
                          "QrDotSize РазмерТочкиQr 3",
                          "QrTextPosition ПоложениеТекстаQr 0",
                          "TimeZone ЧасоваяЗона 2",
                          "ExtLogEnabled ВестиЛогОбмена false",
                      }));
}

TEST_F(Connecting, CancelsChecksTheFirmwareSetsTheClockAndReadsTheRegistration) {
  // An open receipt is left in the register, so connecting has to cancel it before going on.
  Ecr.Change([](TRegisterModel& model) { model.Document = TRegisterModel::TDocument::Receipt; });
  Connect(Driver, Ecr, Setting("IPАдрес", "localhost") + Setting("TimeZone", "7"));
  TTexts connections;
  for (const TExchange& exchange : Ecr.TakeExchanges()) connections.push_back(exchange.CommandBytes);
  // The first connection carries no command, and each command then has a connection of its own.
  // The time is matched only by its form, because the clock moves on during the test.
  EXPECT_THAT(
      connections,
      ElementsAre("", "<GET DOC='0'/>", "<DO CHECK='CANCEL'/>", "<GET VER='?'/>",
                  testing::MatchesRegex(Today("<SET DATE='%Y-%m-%d' TIME='[0-2][0-9](:[0-5][0-9]){2}'/>")),
                  "<SET TIMEZONE='7'/>", "<GET REG='?'/>"));
}

TEST_F(Connecting, AFailureLeavesNoConnectionBehind) {
  // Counted before the failures and compared after them, since a socket left open would raise the
  // number.
  const TTexts descriptors = FileNames("/proc/self/fd");
  // The scripted failures go from the last step of connecting back to the first, so an earlier one
  // that still applies is not reached before the new one.
  Ecr.AnswerWith("<GET REG", "<ERROR No='0'/>");
  EXPECT_EQ(ConnectError(""), "Не найден корневой узел XML в ответе ККТ");
  // Versions compare part by part as numbers: 9 is less than 10, although "1.2.9" sorts after
  // "1.2.10" as text.
  Ecr.AnswerWith("<GET VER", "<OK VER='1.2.9'/>");
  EXPECT_EQ(ConnectError(""), "Текущая версия прошивки (1.2.9) меньше минимально допустимой версии (1.2.10)");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<GET VER='?'/>"));
  Ecr.AnswerWith("<GET VER", "<ok VER='2.0'/>");
  EXPECT_EQ(ConnectError(""), BadAnswer);
  Ecr.AnswerWith("<GET DOC", "<NO/>");
  EXPECT_EQ(ConnectError(""), "Ошибка при получении статуса текущего документа");

  // The last port would pass if it were cut to 16 bits: 40000 + 65536 = 105536 wraps back to
  // 40000, where the register listens. It has to be refused instead.
  for (const int port : {0, -1, Ecr.Port() + 65536}) {
    EXPECT_EQ(ConnectError(Setting("IPPort", fmt::to_string(port))),
              fmt::format("Ошибка связи с 127.0.0.1:{}: номер порта должен быть от 1 до 65535", port));
  }
  EXPECT_EQ(ConnectError(Setting("TimeZone", "МСК")),
            "Не удалось преобразовать значение \"МСК\" к типу Целое число");
  // Sent belongs to the call with the bad TimeZone, which must therefore be refused before any
  // command goes out.
  EXPECT_THAT(Sent, IsEmpty());
  EXPECT_LE(FileNames("/proc/self/fd").size(), descriptors.size());
  // The instance connected by the fixture still works after all these failures.
  Succeed("OpenCashDrawer");
}

TEST_F(Connecting, SeveralRegistersAreToldApartByIdentifier) {
  TSimulatedRegister second;
  const std::string secondId = Connect(Driver, second);
  // Drops the commands sent by connecting, so that only the drawer command is left to compare.
  second.TakeCommands();
  EXPECT_TRUE(Driver.Call("OpenCashDrawer", {secondId}).Succeeded());
  EXPECT_THAT(second.TakeCommands(), ElementsAre("<DEVICE JOB='4'/>"));
  EXPECT_THAT(Ecr.TakeCommands(), IsEmpty());

  EXPECT_TRUE(Driver.Call("DisconnectEquipment", {secondId}).Succeeded());
  Succeed("OpenCashDrawer");
  EXPECT_THAT(Sent, ElementsAre("<DEVICE JOB='4'/>"));

  // An identifier is matched exactly: one that was disconnected and one with a leading blank are
  // both unknown. A lone blank, further down, counts as not passed at all.
  for (const std::string& id : {secondId, ' ' + Id}) {
    Id = id;
    EXPECT_EQ(Fail("OpenCashDrawer"),
              "Экземпляр устройства \x63 идентификатором " + id + " не существует или уже был отключен");
  }
  Id = " ";
  EXPECT_EQ(Fail("OpenCashDrawer"), "Не передан идентификатор устройства");
}

TEST_F(Connecting, ATestLeavesEarlierInstancesConnectedHoweverItEnds) {
  EXPECT_FALSE(Driver.Call("EquipmentTest", {"", Ecr.Settings(Setting("IPPort", "0")), "", ""}).Succeeded());
  Succeed("OpenCashDrawer");
  // The numbers 2 and 3 are placeholders that the call overwrites with its results, while the
  // first two parameters must stay as they were.
  const TCall call = Driver.Call("EquipmentTest", {0, Ecr.Settings(), 2, 3});
  EXPECT_TRUE(call.Succeeded());
  EXPECT_EQ(call.Params, (TValues{0, Ecr.Settings(), "ККТ подключена", ""}));
  Succeed("OpenCashDrawer");
}

TEST_F(Connecting, TheExchangeIsLoggedOnlyWithExtLogEnabled) {
  Reconnect(Setting("LogEnabled", "true"));
  Succeed("OpenCashDrawer");
  EXPECT_THAT(ReadLog(LogFolder()), testing::Not(HasSubstr("TDevice")));

  Reconnect(Setting("ExtLogEnabled", "true"));
  // The answer ends with an ETB byte, which must not show up in the logged line.
  Ecr.AnswerWith("<DEVICE", "<OK Я='1'/>\x17");
  Succeed("OpenCashDrawer");
  EXPECT_THAT(ReadLog(LogFolder()), HasSubstr("TIME\tDEBUG\tTDevice: \t>> <DEVICE JOB='4'/>\n"
                                              "TIME\tDEBUG\tTDevice: \t<< <OK Я='1'/>\n"));
}

TEST_F(Connecting, ALogOnAFullDiskFailsOnlyTheCallsThatSwitchItOn) {
  fs::create_directories(LogFolder());
  // Opening /dev/full succeeds but every write to it fails for lack of space. The link carries
  // today's log name and must exist before the log is first opened.
  fs::create_symlink("/dev/full", LogFolder() / Today("fr_kestu1c8x4n_%Y.%m.%d.log"));
  EXPECT_FALSE(
      Driver.Call("ConnectEquipment", {"", Ecr.Settings(Setting("LogEnabled", "true")), ""}).Completed);
  // The failed write ends only that call; the driver still answers, and connects again with the
  // log switched off.
  EXPECT_TRUE(Driver.Call("GetLastError", {""}).Completed);
  Reconnect(Setting("LogEnabled", "false"));
  Succeed("PrintXReport", {Input()});
}

TEST_F(Connecting, TheRegistrationIsReportedWithoutAskingAgain) {
  // The common tail of two answers: it starts inside the OK tag and closes it, so each answer only
  // puts its own first attributes in front. MODE 165 is 128 + 32 + 4 + 1, which sets
  // IsWholesaleTrade, IsOnline, IsAutomatic and IsEncrypted. ExtMODE 83 is 64 + 16 + 2 + 1, which
  // sets IsAssurance, IsMarking, IsGambling and IsExcisable.
  const std::string data =
      "MODE='165' ExtMODE='83' T1013='S1' T1041='S2' T1189='2' DATE='2024-01-31' TIME='10:05' T1037='RN' "
      "T1018='INN' T1062='1,2' T1017='OFD' T1036='A'><T1046>Оператор</T1046><T1117>a@b</T1117><T1060>site</T1060>"
      "<T1187>Зал</T1187><T1009>Адрес</T1009><T1048>ООО \"Ё\"</T1048></OK>";
  // Builds the attributes that are reported with or without a registration; the tag stays open so
  // that more can follow.
  const auto always = [](std::string_view fiscal, std::string_view driveVersion) {
    return fmt::format(
        R"({}<Parameters Fiscal="{}" FFDVersionFN="{}" FFDVersionKKT="1.0.5" KKTSerialNumber="S1" )"
        R"(FNSerialNumber="S2" IsAutomatic="True" FirmwareVersion="1.2.10")",
        XmlDeclaration, fiscal, driveVersion);
  };
  Ecr.AnswerWith("<GET REG", "<OK REG='7' " + data);
  Reconnect();
  EXPECT_EQ(
      Succeed("GetDataKKT", {""}),
      always("True", "1.2") +
          R"( DocumentNumber="7" KKTNumber="RN" PermissiveMarking="True" DateTime="2024-01-31T10:05:00")"
          R"( CompanyName="ООО &quot;Ё&quot;" SaleAddress="Адрес" SaleLocation="Зал" FNSURL="site")"
          R"( SenderEmail="a@b" OFDCompany="Оператор" INN="INN" TaxationSystems="1,2" AutomaticNumber="A")"
          R"( OFDCompanyINN="OFD" IsEncrypted="True" IsOffline="False" IsService="False" BSOSing="False")"
          R"( IsOnline="True" IsCateringServices="False" IsWholesaleTrade="True" IsExcisable="True")"
          R"( IsGambling="True" IsLottery="False" IsAutomaticPrinter="False" IsMarking="True")"
          R"( IsPawnshop="False" IsAssurance="True" IsVendingMachine="False"/>)"
          "\n");
  // The data was read while connecting, so the report itself sends nothing.
  EXPECT_THAT(Sent, IsEmpty());

  // Without REG the report ends after the attributes from always. T1190 of 5 gives an empty
  // FFDVersionFN, where its absence gave 1.2.
  Ecr.AnswerWith("<GET REG", "<OK T1190='5' " + data);
  Reconnect();
  EXPECT_EQ(Succeed("GetDataKKT", {""}), always("False", "") + "/>\n");

  Ecr.AnswerWith("<GET REG", "<OK REG='1'/>");
  Reconnect();
  // DateTime is put together even without DATE and TIME, which leaves "T:00", while absent text
  // attributes are left out altogether.
  EXPECT_THAT(Succeed("GetDataKKT", {""}), HasSubstr(R"(DateTime="T:00" IsEncrypted=)"));
}

TEST_F(Connecting, EachModeBitFeedsItsOwnFlag) {
  // The order is that of the bits: the first eight flags belong to MODE, the rest to ExtMODE.
  const TTexts flags = {"IsEncrypted", "IsOffline",  "IsAutomatic",        "IsService",
                        "BSOSing",     "IsOnline",   "IsCateringServices", "IsWholesaleTrade",
                        "IsExcisable", "IsGambling", "IsLottery",          "IsAutomaticPrinter",
                        "IsMarking",   "IsPawnshop", "IsAssurance",        "IsVendingMachine"};
  for (std::size_t bit = 0; bit < flags.size(); ++bit) {
    // Splits one bit number over two bytes: bit 10 is 1024, which gives 0 and 4, and must raise
    // IsLottery.
    ReconnectWithModes((1 << bit) % 256, (1 << bit) / 256);
    EXPECT_THAT(Succeed("GetDataKKT", {""}), HasSubstr(flags[bit] + "=\"True\""));
  }
}

}  // namespace
}  // namespace standin
