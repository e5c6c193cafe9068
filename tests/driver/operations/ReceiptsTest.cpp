/*
 * Runs ProcessCheck and ProcessCorrectionCheck against a simulated register and compares the exact
 * commands that reach it. A test builds a CheckPackage, passes it through Succeed or Fail, then
 * looks at Sent, which holds the commands of the latest call, and at the returned XML or error
 * text. Ecr.AnswerWith replaces the register's answer to commands that begin with the given text,
 * and the replacement stays in force for later calls. The register also keeps its counters and any
 * open document between the calls of a test, so the order of calls matters.
 */
#include <future>

#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

using testing::ElementsAre;

class Receipts : public TShopTest {
 protected:
  // Positions is empty here, so these receipts send no item commands. The payments text follows
  // Positions as it stands: it may bring ElectronicPaymentInfo along with Payments, and an empty
  // string leaves Payments out, which one of the bad packages below relies on.
  static std::string Package(std::string_view attributes, std::string_view children = {},
                             std::string_view payments = "<Payments/>") {
    return fmt::format("<CheckPackage><Parameters {}>{}</Parameters><Positions/>{}</CheckPackage>",
                       attributes, children, payments);
  }

  // PA to PE carry Cash, ElectronicPayment, PrePayment, PostPayment and Barter in that order, in
  // hundredths. An empty Payments element gives zero for all five.
  const std::string NoPayment = "<DO CHECK='PAY' PA='0' PB='0' PC='0' PD='0' PE='0'/>";
};

// Fills nearly everything that a package can hold, to pin the order and the form of the commands.
// CorrectionData is present as well and has to leave no trace in an ordinary receipt.
TEST_F(Receipts, ASaleWithEverything) {
  // The odd spellings are part of the test: blanks around the e-mail address, a position element
  // in lower case, two date separators, a decimal comma in PrePayment, and a comment and a foreign
  // element among the electronic payments.
  const std::string output = Succeed("ProcessCheck", {false, R"(<?xml version="1.0" encoding="windows-1251"?>
    <CheckPackage>
      <Parameters OperationType="4" CashierName="Иванова" CashierINN="500100732259" TaxationSystem="5" TimeZone="3"
          CustomerEmail=" a@shop.example " CustomerPhone="+7900" SaleAddress="Адрес" SaleLocation="Зал"
          AutomatNumber="А1" SenderEmail="s@shop.example" AdditionalAttribute="Заказ 7">
        <UserAttribute Name="Карта" Value="42"/>
        <IndustryAttribute IdentifierFOIV="030" DocumentDate="21-11-2023" DocumentNumber="1944" AttributeValue="a=1&amp;b=2"/>
        <OperationalAttribute DateTime="2024-05-17T10:00:00" OperationID="0" OperationData="Данные"/>
        <CustomerDetail Info="Петров" INN="1" DateOfBirth="01/02/1990" Citizenship="643" DocumentTypeCode="21"
            DocumentData="4500 1" Address="Тула"/>
        <CorrectionData Type="1"/>
      </Parameters>
      <Positions>
        <TextString Text="Добро пожаловать"/>
        <fiscalstring Name="Хлеб" Quantity="2" PriceWithDiscount="150" AmountWithDiscount="300" VATRate="20"
            PaymentMethod="4" CalculationSubject="1"/>
        <Barcode Type="QR" ValueBase64="MQ=="/>
      </Positions>
      <Payments Cash="100.005" ElectronicPayment="100.015" PrePayment="0,5" PostPayment="4" Barter="-5"/>
      <ElectronicPaymentInfo>
        <ElectronicPayment Amount="1.005" PaymentMethod="2" Identifiers="RRN" AdditionalInformation="СБП"/>
        <!-- comment --><Other/><electronicpayment/>
      </ElectronicPaymentInfo>
    </CheckPackage>)",
                                                      ""});
  // The additional data goes out in a fixed order, not in that of the package: UserAttribute comes
  // first in the input and last of the ADD DATA commands. The e-mail is trimmed and wins over the
  // phone. Among the sums 100.005 becomes 10000 and 100.015 becomes 10002, as rounding halves to
  // the even neighbour gives, while an electronic payment of 1.005 keeps its fraction as 100.5.
  // The empty electronicpayment element is not dropped: its missing method and amount both count
  // as -1, hence ID -1 and SUM -100.
  EXPECT_EQ(
      Sent,
      (TTexts{
          "<GET PRINTER='?'/>",
          "<GET DOC='0'/>",
          "<SET CASHIER='Иванова' INN='500100732259'/>",
          "<DO CHECK='OPEN' MERGE='0' TYPE='4' TAX='5' TIMEZONE='3'><T1009>Адрес</T1009><T1187>Зал</T1187><T1036>А1</T1036><T1117>s@shop.example</T1117></DO>",
          "<DO CHECK='BEGIN'/>",
          "<ADD DATA=''><T1192>Заказ 7</T1192></ADD>",
          "<ADD DATA=''><T1008>a@shop.example</T1008></ADD>",
          "<ADD DATA=''><T1256><T1227>Петров</T1227><T1228>1</T1228><T1243>01.02.1990</T1243><T1244>643</T1244><T1245>21</T1245><T1246>4500 1</T1246><T1254>Тула</T1254></T1256></ADD>",
          "<ADD DATA=''><T1270><T1273>2024-05-17T10:00:00</T1273><T1271>0</T1271><T1272>Данные</T1272></T1270></ADD>",
          "<ADD DATA=''><T1261><T1262>030</T1262><T1263>21.11.2023</T1263><T1264>1944</T1264><T1265>a=1&amp;b=2</T1265></T1261></ADD>",
          "<ADD DATA=''><T1084><T1085>Карта</T1085><T1086>42</T1086></T1084></ADD>",
          "<ADD FORM = '000000'><TEXT>Добро пожаловать</TEXT></ADD>",
          "<ADD ITEM='2' TAX='1' UNIT='0' PRICE='15000' TOTAL='30000' TYPE='1' MODE='4'><NAME>Хлеб</NAME></ADD>",
          "<ADD BAR='9' X='2' Y='3' ALIGN='0'><VAL>1</VAL></ADD>",
          "<DO CHECK='PAY' PA='10000' PB='10002' PC='50' PD='400' PE='-500'><BPAYS><BPAY ID='2' SUM='100.5'><IDNAME>RRN</IDNAME><INFO>СБП</INFO></BPAY><BPAY ID='-1' SUM='-100'/></BPAYS></DO>",
          "<DO CHECK='END'/>",
          "<DO CHECK='CLOSE'/>",
          "<GET INFO='0'/>",
          "<PRINT/>",
          "<GET DOC='0'/>",
          "<DO Mark='CLEAR'/>",
      }));
  // 101 and 1 are the numbers of the first receipt in a fresh register; the correction test below
  // shows them growing with every receipt.
  EXPECT_EQ(
      output,
      Output(
          R"(ShiftNumber="11" CheckNumber="101" ShiftClosingCheckNumber="1" )"
          R"(AddressSiteInspections="nalog.example" FiscalSign="2718281828" DateTime="2024-05-17T10:30:00")",
          "DocumentOutputParameters"));
}

TEST_F(Receipts, AnElectronicOnlineSaleCarriesTheContactInItsHeader) {
  // With the electronic flag and OperationOnline both set, the contact travels as T1008 in the
  // opening command instead of an ADD, and no PRINT follows. The e-mail is nothing but blanks, so
  // the trimmed phone takes its place. A UserAttribute without a value and an empty
  // IndustryAttribute send nothing, whereas CustomerDetail sends just the one tag it has.
  Succeed("ProcessCheck",
          {true,
           Package("OperationType='1' OperationOnline='True' GroupingPositionsWhenPrinting='True' "
                   "CustomerEmail='  ' CustomerPhone=' +7900' SaleAddress='Сайт'",
                   "<UserAttribute Name='Карта'/><CustomerDetail INN='1'/><IndustryAttribute/>"),
           ""});
  EXPECT_THAT(
      Sent,
      ElementsAre(
          "<GET PRINTER='?'/>", "<GET DOC='0'/>", "<SET/>",
          "<DO CHECK='OPEN' MERGE='1' TYPE='1' TAX='0' T1125='1'><T1008>+7900</T1008><T1009>Сайт</T1009></DO>",
          "<DO CHECK='BEGIN'/>", "<ADD DATA=''><T1256><T1228>1</T1228></T1256></ADD>", NoPayment,
          "<DO CHECK='END'/>", "<DO CHECK='CLOSE'/>", "<GET INFO='0'/>", "<GET DOC='0'/>",
          "<DO Mark='CLEAR'/>"));
}

TEST_F(Receipts, ACorrectionEndsWithItsPayment) {
  // The header depends on how much of CorrectionData is given. The date loses its time part; a
  // missing Type drops T1173, but T1178 stays as an empty tag when there is no date. Without the
  // element the header has neither a CHECK attribute nor children.
  const std::pair<const char*, std::string> cases[] = {
      {"<CorrectionData Type='1' Date='2024-03-05T00:00:00' Number='№7'/>",
       "<DO CHECK='CORR' TYPE='2' TAX='0'><T1173>1</T1173><T1174><T1178>2024-03-05</T1178><T1179>№7</T1179></T1174></DO>"},
      {"<CorrectionData/>", "<DO CHECK='CORR' TYPE='2' TAX='0'><T1174><T1178/></T1174></DO>"},
      {"", "<DO TYPE='2' TAX='0'/>"},
  };
  int number = 0;
  // The register counts on from one case to the next, so the second correction is expected as 102
  // and 2. The pattern 10{0} holds for single digits, which is enough for three cases.
  for (const auto& [correction, header] : cases) {
    ++number;
    EXPECT_EQ(
        Succeed("ProcessCorrectionCheck", {false, Package("OperationType='2'", correction), ""}),
        Output(
            fmt::format(
                R"(ShiftNumber="11" CheckNumber="10{0}" ShiftClosingCheckNumber="{0}" )"
                R"(AddressSiteInspections="nalog.example" FiscalSign="2718281828" DateTime="2024-05-17T10:30:00")",
                number),
            "DocumentOutputParameters"));
    // A correction has no BEGIN, END or CLOSE: the payment completes it, and its answer already
    // carries the document's data.
    EXPECT_THAT(Sent, ElementsAre("<GET PRINTER='?'/>", "<GET DOC='0'/>", "<SET/>", header, NoPayment,
                                  "<GET INFO='0'/>", "<PRINT/>", "<GET DOC='0'/>", "<DO Mark='CLEAR'/>"));
  }
}

TEST_F(Receipts, ACorrectionThatItsCleanUpCancelsIsNotReportedAsDone) {
  const TValues params = {true, Package("OperationType='1'", "<CorrectionData/>"), ""};
  // A bare OK has no FD, the number of the finished document, so the driver cannot take the
  // correction as done on this answer alone.
  Ecr.AnswerWith("<DO CHECK='PAY'", "<OK/>");
  EXPECT_EQ(Fail("ProcessCorrectionCheck", params), BadAnswer);
  // The first four commands, up to the header, are the same as in the test above and are skipped.
  // The closing GET DOC finds the document still open, so it is cancelled, and the call has to
  // fail although the payment was answered with OK.
  EXPECT_THAT(TTexts(Sent.begin() + 4, Sent.end()),
              ElementsAre(NoPayment, "<GET INFO='0'/>", "<GET DOC='0'/>", "<DO CHECK='CANCEL'/>",
                          "<DO Mark='CLEAR'/>"));

  // An FD in the answer is enough for the same call to succeed.
  Ecr.AnswerWith("<DO CHECK='PAY'", "<OK FD='5'/>");
  Succeed("ProcessCorrectionCheck", params);

  // Again no FD, but now the register reports STATE 0 for the document, and the call counts as
  // successful. The values that the payment's answer would have given come out blank, and DateTime
  // shrinks to its fixed characters.
  Ecr.AnswerWith("<DO CHECK='PAY'", "<OK/>");
  Ecr.AnswerWith("<GET DOC='0'", "<OK STATE='0'/>");
  EXPECT_EQ(Succeed("ProcessCorrectionCheck", params),
            Output(R"(ShiftNumber="11" CheckNumber="" ShiftClosingCheckNumber="" )"
                   R"(AddressSiteInspections="nalog.example" FiscalSign="" DateTime="T:00")",
                   "DocumentOutputParameters"));
}

TEST_F(Receipts, ASaleThatItsCleanUpCancelsIsNotReportedAsDone) {
  // Both answers have to be replaced: neither then carries an FD, and the clean-up finds the
  // receipt open and cancels it.
  Ecr.AnswerWith("<DO CHECK='END'", "<OK/>");
  Ecr.AnswerWith("<DO CHECK='CLOSE'", "<OK/>");
  EXPECT_EQ(Fail("ProcessCheck", {true, Package("OperationType='1'"), ""}), BadAnswer);
  EXPECT_THAT(Sent, testing::Contains("<DO CHECK='CANCEL'/>"));
}

TEST_F(Receipts, AnUnreadablePaymentIsRefusedAndABlankOneKeepsItsDefault) {
  // Puts the attributes of Payments and the amount of one electronic payment into a single
  // package, so that a case can spoil either of them.
  const auto params = [](std::string_view sums, std::string_view amount) {
    const std::string payments = fmt::format(
        "<Payments {}/><ElectronicPaymentInfo><ElectronicPayment Amount='{}'/></ElectronicPaymentInfo>", sums,
        amount);
    return TValues{true, Package("OperationType='1'", "", payments), ""};
  };
  // Group separators are refused, be they a plain space, a no-break space or a comma before a
  // decimal point, as are trailing words and a number far out of range. The last case has good
  // sums and a bad electronic amount.
  const std::pair<const char*, const char*> cases[] = {
      {"Cash='1 200,50'", "1"},       {"ElectronicPayment='1\u00A0200,50'", "1"},
      {"PrePayment='1,200.50'", "1"}, {"PostPayment='5 руб.'", "1"},
      {"Barter='1e20'", "1"},         {"", "1 200,50"},
  };
  for (const auto& [sums, amount] : cases) {
    EXPECT_EQ(Fail("ProcessCheck", params(sums, amount)), BadParameters) << sums;
    // The sums are converted after the receipt has begun and before the payment command is built,
    // so a bad one leaves an open document behind.
    EXPECT_EQ(Sent.back(), "<DO CHECK='BEGIN'/>");
  }

  // Blank sums count as 0, but a blank Amount falls back to -1, which is sent as -100.
  Succeed("ProcessCheck", params("Cash='' Barter=' '", " "));
  EXPECT_THAT(Sent, testing::Contains("<DO CHECK='PAY' PA='0' PB='0' PC='0' PD='0' PE='0'>"
                                      "<BPAYS><BPAY ID='-1' SUM='-100'/></BPAYS></DO>"));
}

TEST_F(Receipts, ABadPackageFailsAfterTheLineLengthQuery) {
  const std::string badStructure = "Некорректные входные данные XML структуры";
  // The root's name is matched with its case, and Parameters, Positions and Payments must all be
  // present. An OperationType that is missing or 5 is refused, and so is 257, which would pass for
  // 1 if it were cut to a byte (257 - 256 = 1).
  const std::pair<std::string, std::string> cases[] = {
      {"<checkpackage/>", badStructure},
      {"<CheckPackage><Positions/><Payments/></CheckPackage>", badStructure},
      {"<CheckPackage><Parameters/><Payments/></CheckPackage>", badStructure},
      {Package("", "", ""), badStructure},
      {Package(""), BadParameters},
      {Package("OperationType='5'"), BadParameters},
      {Package("OperationType='257'"), BadParameters},
  };
  for (const auto& [package, message] : cases) {
    EXPECT_EQ(Fail("ProcessCheck", {false, package, ""}), message) << package;
    EXPECT_THAT(Sent, ElementsAre("<GET PRINTER='?'/>"));
  }
}

TEST_F(Receipts, AFailureLeavesTheDocumentForTheNextReceiptToCancel) {
  // Day, month and year are expected in that order, so a date that starts with the year fails, at
  // a point where the receipt has already begun.
  EXPECT_EQ(Fail("ProcessCheck",
                 {false, Package("OperationType='1'", "<CustomerDetail DateOfBirth='1990-02-01'/>"), ""}),
            "Некорректный формат переданной даты");
  EXPECT_EQ(Sent.back(), "<DO CHECK='BEGIN'/>");

  // In hundredths 21474836.48 is 2147483648, one more than a signed 32-bit integer can hold.
  EXPECT_EQ(
      Fail("ProcessCheck", {false, Package("OperationType='1'", "", "<Payments Barter='21474836.48'/>"), ""}),
      BadParameters);
  // Index 2 follows the line length query and GET DOC: the document of the previous failure is
  // cancelled before anything of the new receipt is sent.
  EXPECT_EQ(Sent.at(2), "<DO CHECK='CANCEL'/>");
  EXPECT_EQ(Sent.back(), "<DO CHECK='BEGIN'/>");

  // An error at the very end is not followed by a cancel either; END stays the last command.
  Ecr.AnswerWith("<DO CHECK='END'", "<ERROR No='0'/>");
  EXPECT_EQ(Fail("ProcessCheck", {false, Package("OperationType='1'"), ""}), BadAnswer);
  EXPECT_EQ(Sent.back(), "<DO CHECK='END'/>");
}

TEST_F(Receipts, TheEndAndTheMarkingVerdictAreAwaitedBeyondTheUsualTenSeconds) {
  // The second register and driver let both late answers be awaited at the same time, so the test
  // takes about one long wait instead of two. They are declared before the future and therefore
  // outlive the thread that uses them by reference.
  TSimulatedRegister second;
  TAddIn secondDriver(Library, DriverName);
  const std::string secondId = Connect(secondDriver, second);
  second.AnswerWith("<DO MARK='REQ'", "<OK/>", TReply::TManner::Late);
  auto request = std::async(std::launch::async, [&] {
    return secondDriver.Call("RequestKM", {secondId, "<RequestKM/>", ""});
  });

  Ecr.AnswerWith("<DO CHECK='END'", "<OK/>", TReply::TManner::Late);
  Succeed("ProcessCheck", {true, Package("OperationType='1'"), ""});
  // get() waits for the other thread, so its result is checked here on the test's own thread.
  EXPECT_TRUE(request.get().Succeeded());
}

}  // namespace
}  // namespace standin
