/*
 * Checks which commands OperationFN sends for its three types: 1 registers, 2 registers again and
 * 3 closes the fiscal drive. Each test passes a ParametersFiscal document through Succeed or Fail
 * and compares Sent, which holds the commands of the latest call alone. The starting state comes
 * from changing the register's model or setting an answer beforehand, with a reconnect where the
 * library has to see the change first.
 */
#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FiscalDrive : public TShopTest {
 protected:
  // One document serves all three types, and each sends the part it needs. The quotes in
  // CompanyName reach the register as apostrophes.
  const std::string Everything =
      R"(<ParametersFiscal CashierName="O'Neil" CashierINN="500100732259" KKTNumber="RN" INN="77" )"
      R"(RegistrationReasonCode="4" TaxationSystems="0,1" IsMarking="TRUE" IsOffline="1" OFDCompanyINN="78" )"
      R"(AutomaticNumber="A1" OFDCompany="ОФД" CompanyName="ООО &quot;Ё&quot;" FNSURL="site" SenderEmail="a@b" )"
      R"(SaleAddress="Адрес" SaleLocation="Зал"/>)";
};

TEST_F(FiscalDrive, RegistersAndReregisters) {
  // IsMarking is the word TRUE and gives MARK='1', while IsOffline is the digit 1 and leaves T1002
  // at 0: the digit does not set a flag.
  const std::string flags =
      " MARK='1' PAWN='0' INS='0' DINE='0' OPT='0' VEND='0' T1001='0' T1002='0' T1056='0' T1062='0,1' T1108='0' "
      "T1109='0' T1110='0' T1126='0' T1193='0' T1207='0' T1221='0'>";
  const std::string tags =
      "<T1017>78</T1017><T1036>A1</T1036><T1046>ОФД</T1046><T1048>ООО 'Ё'</T1048><T1060>site</T1060>"
      "<T1117>a@b</T1117><T1009>Адрес</T1009><T1187>Зал</T1187></REG>";
  const std::string cashier = "<SET CASHIER='O&apos;Neil' INN='500100732259'/>";

  Succeed("OperationFN", {1, Everything});
  EXPECT_THAT(Sent,
              ElementsAre(cashier, "<REG BASE='0'" + flags + "<T1037>RN</T1037><T1018>77</T1018>" + tags,
                          "<PRINT/>", "<GET REG='?'/>"));
  // BASE now carries RegistrationReasonCode, which type 1 ignored in favour of 0, and the tags
  // T1037 and T1018 are left out.
  Succeed("OperationFN", {2, Everything});
  EXPECT_THAT(Sent, ElementsAre(cashier, "<REG BASE='4'" + flags + tags, "<PRINT/>", "<GET REG='?'/>"));
  EXPECT_THAT(Succeed("GetDataKKT", {""}), HasSubstr("DocumentNumber=\"3\""));

  // An INN of "1" without a name leaves SET empty, a missing reason code leaves BASE empty, and
  // PrintRequired="false" drops the PRINT command.
  Succeed("OperationFN", {2, R"(<ParametersFiscal CashierINN="1" PrintRequired="false"/>)"});
  EXPECT_THAT(
      Sent, ElementsAre(
                "<SET/>",
                "<REG BASE='' MARK='0' PAWN='0' INS='0' DINE='0' OPT='0' VEND='0' T1001='0' T1002='0' "
                "T1056='0' T1062='' T1108='0' T1109='0' T1110='0' T1126='0' T1193='0' T1207='0' T1221='0'/>",
                "<GET REG='?'/>"));
}

TEST_F(FiscalDrive, EachFlagFeedsItsOwnAttribute) {
  const std::pair<const char*, const char*> cases[] = {
      {"IsPawnshop", "PAWN"},      {"IsAssurance", "INS"},       {"IsCateringServices", "DINE"},
      {"IsWholesaleTrade", "OPT"}, {"IsVendingMachine", "VEND"}, {"IsAutomatic", "T1001"},
      {"IsOffline", "T1002"},      {"IsEncrypted", "T1056"},     {"IsOnline", "T1108"},
      {"IsService", "T1109"},      {"BSOSing", "T1110"},         {"IsLottery", "T1126"},
      {"IsGambling", "T1193"},     {"IsExcisable", "T1207"},     {"IsAutomaticPrinter", "T1221"},
  };
  for (const auto& [flag, attribute] : cases) {
    Succeed("OperationFN", {1, fmt::format("<ParametersFiscal {}='True'/>", flag)});
    // The command at index 0 is the cashier's SET, so REG is at index 1.
    EXPECT_THAT(Sent.at(1), HasSubstr(fmt::format(" {}='1'", attribute)));
  }
}

TEST_F(FiscalDrive, ClosingSendsOnlyWhatTheRegisterLacks) {
  // The answer to GET REG decides which tags go along: with the place missing from the register,
  // T1187 is sent, but not the address it already has.
  Ecr.Change([](TRegisterModel& model) { model.Place.clear(); });
  Succeed("OperationFN", {3, Everything});
  EXPECT_THAT(
      Sent,
      ElementsAre("<GET REG='?'/>", "<GET INFO='0'/>", "<SET CASHIER='O&apos;Neil' INN='500100732259'/>",
                  "<MAKE FISCAL='CLOSE'><T1187>Зал</T1187></MAKE>", "<PRINT/>", "<GET REG='?'/>"));

  Ecr.Change([](TRegisterModel& model) { model.Address.clear(); });
  Succeed("OperationFN", {3, Everything});
  EXPECT_EQ(Sent.at(3), "<MAKE FISCAL='CLOSE'><T1187>Зал</T1187><T1009>Адрес</T1009></MAKE>");

  // One notification still unsent stops the closing after the two queries, before the cashier is
  // set.
  Ecr.AnswerWith("<GET INFO='0'", "<OK STATE='0'><OFD COUNT='1'/></OK>");
  EXPECT_EQ(Fail("OperationFN", {3, Everything}), "Есть неотправленные уведомления");
  EXPECT_THAT(Sent, ElementsAre("<GET REG='?'/>", "<GET INFO='0'/>"));
}

TEST_F(FiscalDrive, BadInputSendsNothing) {
  // The nearest values on either side of the valid range 1 to 3.
  for (const int type : {0, 4}) {
    EXPECT_EQ(Fail("OperationFN", {type, Everything}), BadParameters);
    EXPECT_THAT(Sent, IsEmpty());
  }
  EXPECT_EQ(Fail("OperationFN", {1, "<Parameters/>"}), NoRootNode);
  EXPECT_THAT(Sent, IsEmpty());
}

TEST_F(FiscalDrive, AFailedPrintStillRefreshesTheRegistration) {
  // The library has to connect to an unregistered device first, so that Fiscal="True" below can
  // come only from the refresh after the failed print.
  Ecr.Change([](TRegisterModel& model) { model.Registrations = 0; });
  Reconnect();
  Ecr.AnswerWith("<PRINT", "<ERROR No='500'/>");
  EXPECT_EQ(Fail("OperationFN", {1, Everything}), "Нет бумаги в принтере");
  EXPECT_THAT(Succeed("GetDataKKT", {""}), HasSubstr("Fiscal=\"True\""));

  // The answer to PRINT set above still stands, so both steps fail, and the print failure is the
  // one reported.
  Ecr.AnswerWith("<GET REG", "<ERROR No='1'/>");
  EXPECT_EQ(Fail("OperationFN", {2, Everything}), "Нет бумаги в принтере");
}

}  // namespace
}  // namespace standin
