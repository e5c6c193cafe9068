/*
 * Covers text documents, check copies, cash movements and reports, which are short operations of a
 * few commands each. A test calls the method and compares the whole of Sent, often changing the
 * register's answers or the driver's settings in between. The three aliases stand for the same
 * fixture and merely group the tests under separate suite names.
 */
#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Printing = TShopTest;
using Cash = TShopTest;
using Reports = TShopTest;

TEST_F(Printing, ATextDocumentFollowsThePrintSettings) {
  // The text settings are joined into FORM in this order: 1, 10, 3, 4, 5, 6 give 1103456. Barcodes
  // take X and Y from the barcode settings, but a QR code takes X, Y and ALIGN from the three Qr
  // settings.
  Reconnect(Setting("TextInversion", "1") + Setting("TextWeight", "10") + Setting("TextHeight", "3") +
            Setting("FontType", "4") + Setting("FontUnderline", "5") + Setting("TextAlign", "6") +
            Setting("BarcodeWeight", "2") + Setting("BarcodeHeight", "80") +
            Setting("QrErrorCorrection", "1") + Setting("QrDotSize", "4") + Setting("QrTextPosition", "2"));
  // Element names and barcode types are matched without regard to case, and loose text, comments
  // and other elements are skipped, but an empty TextString still adds a line. The rouble sign,
  // which windows-1251 lacks, disappears. Base64 may contain a line break or lack its padding.
  // PDF417 has no code here, so its command goes out without BAR.
  Succeed("PrintTextDocument", {R"(<Document><Positions>
      <textstring Text="a&lt;b&gt;c &amp; &quot;Ё&quot;&#10;₽"/> text <!-- comment --> <Other/> <TextString/>
      <Barcode Type="EAN8" ValueBase64="MTIz"/> <BARCODE Type="ean13" ValueBase64="MT&#10;Iz"/>
      <Barcode Type="CODE39"/> <Barcode Type="qr" ValueBase64="0K8mPA"/> <Barcode Type="PDF417" ValueBase64="MQ=="/>
    </Positions></Document>)"});
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<DO CHECK='TXT'/>",
                                "<ADD FORM = '1103456'><TEXT>a&lt;b&gt;c & \"Ё\"\n</TEXT></ADD>",
                                "<ADD FORM = '1103456'><TEXT></TEXT></ADD>",
                                "<ADD BAR='3' X='2' Y='80'><VAL>123</VAL></ADD>",
                                "<ADD BAR='2' X='2' Y='80'><VAL>123</VAL></ADD>",
                                "<ADD BAR='4' X='2' Y='80'><VAL/></ADD>",
                                "<ADD BAR='9' X='1' Y='4' ALIGN='2'><VAL>Я&amp;&lt;</VAL></ADD>",
                                "<ADD><VAL>1</VAL></ADD>", "<Do CHECK='CLOSE'/>", "<PRINT/>"));
}

TEST_F(Printing, ABadTextDocumentFails) {
  // Missing Positions are noticed before the first command, so no document is opened.
  EXPECT_EQ(Fail("PrintTextDocument", {"<Document/>"}), "Некорректные входные параметры XML");
  EXPECT_THAT(Sent, IsEmpty());
  // It is the decoded content that is refused: the Base64 text itself consists of ordinary
  // characters.
  EXPECT_EQ(Fail("PrintTextDocument",
                 {"<Document><Positions><Barcode ValueBase64='Fw=='/></Positions></Document>"}),
            "Illegal character");
}

TEST_F(Printing, ACopysNumberCannotChangeTheCommand) {
  // The number is placed inside an attribute in apostrophes, so an unescaped apostrophe would end
  // it and let the rest become markup.
  Succeed("PrintCheckCopy", {"1'/><\"&"});
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='1&apos;/&gt;&lt;&quot;&amp;'/>", "<PRINT/>"));
  // A control character cannot be expressed by escaping, so the call fails before anything is
  // sent.
  EXPECT_EQ(Fail("PrintCheckCopy", {"1\x17"}), "Illegal character");
  EXPECT_THAT(Sent, IsEmpty());
}

TEST_F(Printing, IsTriedTwiceAndFailsWithTheSecondMessage) {
  // The entries answer the commands in turn. The empty first one leaves GET DOC to the register
  // itself, and the two errors go to the two PRINT attempts. The message belongs to 500, the
  // second error.
  Ecr.Script({std::nullopt, TReply{"<ERROR No='509'/>"}, TReply{"<ERROR No='500'/>"}});
  EXPECT_EQ(Fail("PrintCheckCopy", {7}), "Нет бумаги в принтере");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='7'/>", "<PRINT/>", "<PRINT/>"));
}

TEST_F(Printing, TheLineLengthIsTheRegisters) {
  EXPECT_EQ(Call("GetLineLength", {""}).Params.back(), TValue(32));
  EXPECT_THAT(Sent, ElementsAre("<GET PRINTER='?'/>"));
  // An answer without the width is no failure; the length is then 0.
  Ecr.AnswerWith("<GET PRINTER", "<OK/>");
  EXPECT_EQ(Call("GetLineLength", {""}).Params.back(), TValue(0));
}

TEST_F(Cash, GoesInAndOutUnderTheRegistersCashierIfItHasOne) {
  // The register has no cashier yet, so the one from the input is set. Amounts go out in
  // hundredths and always with a sign.
  Succeed("CashInOutcome", {Input(R"(CashierName="Иванова" PrintRequired="0")"), 100.5});
  EXPECT_THAT(
      Sent, ElementsAre("<GET INFO='0'/>", "<GET DOC='0'/>", "<GET CASHIER='?'/>", "<SET CASHIER='Иванова'/>",
                        "<DO CHECK='TXT'/>", "<ADD CASH='+10050'/>", "<DO CHECK='CLOSE'/>", "<PRINT/>"));

  // A register in STATE 9 still accepts cash. SET CASHIER is missing from the commands below
  // because Иванова is still set from the first call, and she is kept even though Петров is
  // passed.
  Ecr.AnswerWith("<GET INFO='0'", "<OK STATE='9'/>");
  // The sign comes from the amount before rounding, so -0.001 gives "-0". 100.015 is rounded to
  // 10002, and -21474836.47 is the lowest amount that is accepted.
  const std::pair<TValue, std::string> cases[] = {
      {-25, "-2500"}, {0, "+0"}, {-0.001, "-0"}, {100.015, "+10002"}, {-21474836.47, "-2147483647"}};
  for (const auto& [amount, sum] : cases) {
    Succeed("CashInOutcome", {Input(R"(CashierName="Петров" PrintRequired="False")"), amount});
    EXPECT_THAT(Sent, ElementsAre("<GET INFO='0'/>", "<GET DOC='0'/>", "<GET CASHIER='?'/>",
                                  "<DO CHECK='TXT'/>", "<ADD CASH='" + sum + "'/>", "<DO CHECK='CLOSE'/>"));
  }
}

TEST_F(Cash, IsRefusedBeforeADocumentIsOpened) {
  // The range is symmetrical: -2147483648 would fit a signed 32-bit integer but is refused like
  // its positive counterpart.
  for (const double amount : {21474836.48, -21474836.48}) {
    EXPECT_EQ(Fail("CashInOutcome", {Input(), amount}), BadParameters);
    EXPECT_THAT(Sent, ElementsAre("<GET INFO='0'/>"));
  }
  EXPECT_EQ(Fail("CashInOutcome", {"<Parameters/>", 1}), NoRootNode);
  // The cashier is looked for in the register first and then in the input; with neither the call
  // fails before the text document is opened.
  EXPECT_EQ(Fail("CashInOutcome", {Input(), 1}), "Не передан кассир");
  EXPECT_THAT(Sent, ElementsAre("<GET INFO='0'/>", "<GET DOC='0'/>", "<GET CASHIER='?'/>"));
  Ecr.AnswerWith("<GET CASHIER", "<NO/>");
  EXPECT_EQ(Fail("CashInOutcome", {Input(), 1}), "Ошибка получения кассира");
  // The amount and the root element are both bad as well, so this shows that the closed shift is
  // checked before them.
  Ecr.AnswerWith("<GET INFO='0'", "<OK STATE='0'/>");
  EXPECT_EQ(Fail("CashInOutcome", {"<Parameters/>", 1e9}), "Смена закрыта");
}

TEST_F(Reports, TheXReportCancelsAnOpenDocumentFirst) {
  // STATE 1 makes the driver cancel the document before the report. The cancel gets a fixed answer
  // too, since this state is made up and the register has no such document.
  Ecr.AnswerWith("<GET DOC='0'", "<OK STATE='1'/>");
  Ecr.AnswerWith("<DO CHECK='CANCEL'", "<OK/>");
  Succeed("PrintXReport", {Input()});
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<DO CHECK='CANCEL'/>", "<MAKE REPORT='X'/>", "<PRINT/>"));
  // STATE 2 needs no cancel, so the report follows at once.
  Ecr.AnswerWith("<GET DOC='0'", "<OK STATE='2'/>");
  Succeed("PrintXReport", {Input("PrintRequired='False'")});
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<MAKE REPORT='X'/>"));
  // Here the input is examined before any command, whereas opening a shift first asks for the
  // document's state.
  EXPECT_EQ(Fail("PrintXReport", {"<a/>"}), NoRootNode);
  EXPECT_THAT(Sent, IsEmpty());
}

TEST_F(Reports, TheStatusIsOneQuery) {
  // STATE 9 is reported as ShiftState 3 and STATE 0 as 1. CheckNumber comes from FD and
  // ShiftClosingCheckNumber from COUNT. Missing numbers become 0, and a missing backlog date
  // becomes 1970-01-01 with an empty time before ":00". The cash total 2147483650 exceeds 32 bits
  // and gives 21474836.5.
  const std::pair<const char*, const char*> cases[] = {
      {"<OK SHIFT='5' STATE='9' COUNT='6' FD='7'><OFD COUNT='8' FIRST='9' DATE='2024-05-06' TIME='13:45'/>"
       "<CASH TOTAL='2147483650'/></OK>",
       R"(ShiftNumber="5" ShiftState="3" CheckNumber="7" ShiftClosingCheckNumber="6" BacklogDocumentsCounter="8" )"
       R"(BacklogDocumentFirstNumber="9" BacklogDocumentFirstDateTime="2024-05-06T13:45:00" CashBalance="21474836.5")"},
      {"<OK STATE='0'/>",
       R"(ShiftNumber="0" ShiftState="1" CheckNumber="0" ShiftClosingCheckNumber="0" BacklogDocumentsCounter="0" )"
       R"(BacklogDocumentFirstNumber="0" BacklogDocumentFirstDateTime="1970-01-01T:00" CashBalance="0")"},
  };
  for (const auto& [answer, attributes] : cases) {
    Ecr.AnswerWith("<GET INFO='0'", answer);
    EXPECT_EQ(Succeed("GetCurrentStatus", {"<Anything/>", ""}), Output(attributes));
    EXPECT_THAT(Sent, ElementsAre("<GET INFO='0'/>"));
  }
  // Unlike the other values, the state has no default: an unknown or missing one fails the call.
  for (const char* answer : {"<OK STATE='2'/>", "<OK/>"}) {
    Ecr.AnswerWith("<GET INFO='0'", answer);
    EXPECT_EQ(Fail("GetCurrentStatus", {"<Anything/>", ""}), "Ошибка при получении состояния смены");
  }
}

TEST_F(Reports, TheSettlementReportPrefersTheRegisteredAddress) {
  // The commands below contain no query for the address, so the driver knows it from connecting.
  // Hence the reconnect after every change of the model.
  Ecr.Change([](TRegisterModel& model) {
    model.Place.clear();
    model.Cash = 12345;
  });
  Reconnect();
  EXPECT_EQ(
      Succeed("ReportCurrentStatusOfSettlements", {Input("SaleAddress='Другой' SaleLocation='Зал'"), ""}),
      Output(R"(ShiftState="2" BacklogDocumentsCounter="0" BacklogDocumentFirstNumber="0" )"
             R"(BacklogDocumentFirstDateTime="1970-01-01T00:00:00" CashBalance="123.45")"));
  // The registered address wins over SaleAddress, but with the registered place cleared
  // SaleLocation is used.
  EXPECT_THAT(Sent,
              ElementsAre("<MAKE REPORT='Z'><T1009>Москва, Тверская, 1</T1009><T1187>Зал</T1187></MAKE>",
                          "<GET INFO='0'/>", "<PRINT/>"));

  // An unregistered register's address does not count.
  Ecr.Change([](TRegisterModel& model) { model.Registrations = 0; });
  Reconnect();
  // With no address from either side the tags are sent empty, whereas opening a shift leaves them
  // out.
  Succeed("ReportCurrentStatusOfSettlements", {Input("PrintRequired='False'"), ""});
  EXPECT_THAT(Sent, ElementsAre("<MAKE REPORT='Z'><T1009/><T1187/></MAKE>", "<GET INFO='0'/>"));
}

}  // namespace
}  // namespace standin
