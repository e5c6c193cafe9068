/*
 * Checks how each position of a receipt becomes an ADD command, from amounts and phones to product
 * codes, and what happens when a position is invalid. Tests assemble FiscalString elements, sell
 * them and compare the resulting list, in which a failed receipt ends with its error message. Some
 * set the answer to GET PRINTER first, because the width of the discount line depends on it.
 */
#include "tests/driver/operations/SaleTest.h"

namespace standin {
namespace {

using testing::ElementsAre;

using Positions = TSaleTest;

// Sums go out in hundredths, and both halves here end on the even neighbour: 123456789.015 becomes
// 12345678902 and 1234.565 becomes 123456. With two product codes present, EAN13 wins over GS1.M.
TEST_F(Positions, APositionWithEverything) {
  // Phones lose everything but digits, split at commas and gain a plus each: "(12) 3, 4-5" gives
  // +123;+45. A part without digits leaves a bare plus, so "1,,2," gives +1;+;+2, with nothing for
  // the trailing comma.
  EXPECT_THAT(
      Sell(R"x(
    <FiscalString Name="Сыр &quot;Д'Ор&quot; &amp; Co" Quantity="0,00001" MeasureOfQuantity="11" VATRate="22/122"
        PriceWithDiscount="123456789.015" AmountWithDiscount="1234.565" PaymentMethod="4" CalculationSubject="2"
        ExciseAmount="1.5" CountryOfOrigin="250" CustomsDeclaration="10/1" AdditionalAttribute="Доп" CalculationAgent="0">
      <GoodCodeData GS1.M="MDI=" EAN13="MDE="/>
      <IndustryAttribute IdentifierFOIV="030" DocumentDate="21.11.2023" DocumentNumber="1944" AttributeValue="x"/>
      <VendorData VendorPhone="8 (900) 1" VendorName="Ферма" VendorINN="71"/>
      <AgentData AgentOperation="Оплата" AgentPhone="(12) 3, 4-5" PaymentProcessorPhone="нет" AcquirerOperatorPhone="1,,2,"
          AcquirerOperatorName="Банк" AcquirerOperatorAddress="Тверь" AcquirerOperatorINN="69"/>
      <FractionalQuantity Numerator="1" Denominator="4"/>
    </FiscalString>)x"),
      ElementsAre(
          "<ADD ITEM='0.00001' TAX='12' UNIT='11' PRICE='12345678902' TOTAL='123456' TYPE='2' MODE='4' "
          "T1229='150' T1230='250' T1231='10/1'><QTY PART='1' OF='4'/><NAME>Сыр 'Д'Ор' &amp; Co</NAME>"
          "<T1191>Доп</T1191><T1222>0</T1222><T1223><T1044>Оплата</T1044><T1073>+123;+45</T1073>"
          "<T1074>+</T1074><T1075>+1;+;+2</T1075><T1026>Банк</T1026><T1005>Тверь</T1005><T1016>69</T1016>"
          "</T1223><T1224><T1225>Ферма</T1225><T1171>+89001</T1171></T1224><T1226>71</T1226>"
          "<T1260><T1262>030</T1262><T1263>21.11.2023</T1263><T1264>1944</T1264><T1265>x</T1265></T1260>"
          "<KM T1302='3031'/></ADD>"));
}

TEST_F(Positions, WhatIsEmptyIsLeftOut) {
  // A blank quantity, an excise of -1, a discount of "1 200" and a zero denominator are dropped
  // without an error, and the item equals the plain one.
  EXPECT_THAT(
      Sell(
          Position("ExciseAmount='-1' Quantity=' ' PriceWithDiscount='' DiscountAmount='1 200'",
                   "<AgentData/><GoodCodeData EAN8=''/><FractionalQuantity Numerator='1' Denominator='0'/>") +
          Position("", "<VendorData VendorINN='71'/><IndustryAttribute IdentifierFOIV='030'/>")),
      ElementsAre(Item(), Item("<T1226>71</T1226><T1260><T1262>030</T1262></T1260>")));
}

TEST_F(Positions, EachProductCodeHasItsTagAndTheFirstWins) {
  // Long enough to show what each tag cuts out: T1309 takes the first 14 characters of the Base64
  // text itself, T1308 takes 23 decoded bytes starting at the ninth, and T1300 the first 32
  // decoded bytes.
  const std::string forty = "MDEyMzQ1Njc4OUFCQ0RFRkdISUpLTE1OT1BRUlNUVVZXWFlaYWJjZA==";  // 0-9, A-Z, a-d
  const std::array<std::string, 3> cases[] = {
      {"F6", "/w==", "T1325='FF'"},
      {"F5", "MQ", "T1324='31'"},
      {"F4", "MQ", "T1323='31'"},
      {"F3", "MQ", "T1322='31'"},
      {"F2", "MQ", "T1321='31'"},
      {"F1", "MQ", "T1320='31'"},
      {"EGAIS30", forty, "T1309='4D4445794D7A51314E6A63344F55'"},
      {"EGAIS20", forty, "T1308='38394142434445464748494A4B4C4D4E4F505152535455'"},
      {"MI", "RU-430302-ABC", "T1307='RU-430302-ABC'"},
      {"KMK", "MQ", "T1306='31'"},
      {"GS1.M", "MR0y", "T1305='311D32'"},
      {"GS1.0", "MQ", "T1304='31'"},
      {"ITF14", "MQ", "T1303='31'"},
      {"EAN13", "MQ", "T1302='31'"},
      {"EAN8", "MQ", "T1301='31'"},
      {"NotIdentified", forty, "T1300='303132333435363738394142434445464748494A4B4C4D4E4F50515253545556'"},
  };
  std::string codes;
  for (const auto& [attribute, value, tag] : cases) {
    // Attributes pile up from the lowest priority to the highest, so each round proves that the
    // newest one beats all those before it.
    codes += fmt::format(" {}='{}'", attribute, value);
    EXPECT_THAT(Sell(Position("", "<GoodCodeData" + codes + "/>")), ElementsAre(Item("<KM " + tag + "/>")));
  }
  // One decoded byte is too short to reach the ninth, which gives an empty tag and no error.
  EXPECT_THAT(Sell(Position("", "<GoodCodeData EGAIS20='MQ'/>")), ElementsAre(Item("<KM T1308=''/>")));
}

TEST_F(Positions, ADiscountOrMarkupIsPrintedAcrossTheLineUnlessGrouped) {
  const auto line = [](const char* word, std::size_t blanks, const char* amount) {
    return fmt::format("<ADD FORM = '000000'><TEXT>{}{}{}</TEXT></ADD>", word, std::string(blanks, ' '),
                       amount);
  };
  Reconnect(Setting("TextAlign", "1"));
  const std::string positions = Position("DiscountAmount='0.0001'") + Position("DiscountAmount='-5'");
  // The line fills 32 characters: 6 + 22 + 4 for the discount and 7 + 21 + 4 for the markup.
  // Letters are counted, not their UTF-8 bytes. A negative discount is a markup printed without
  // its sign, and 0.0001 still gets a line although it shows as 0.00.
  EXPECT_THAT(Sell(positions),
              ElementsAre(Item(), line("СКИДКА", 22, "0.00"), Item(), line("НАЦЕНКА", 21, "5.00")));
  EXPECT_THAT(Sell(positions, "OperationType='1' GroupingPositionsWhenPrinting='true'"),
              ElementsAre(Item(), Item()));

  // Without a LENGTH in the answer the width is 48: 6 + 37 + 5.
  Ecr.AnswerWith("<GET PRINTER", "<OK/>");
  EXPECT_THAT(Sell(Position("DiscountAmount='12,5'")), ElementsAre(Item(), line("СКИДКА", 37, "12.50")));

  // An absurd width is refused instead of being filled with blanks, and by then the item has
  // already been sent.
  Ecr.AnswerWith("<GET PRINTER", "<OK LENGTH='2147483647'/>");
  EXPECT_THAT(Sell(Position("DiscountAmount='1'")), ElementsAre(Item(), "Ошибка протокола обмена"));
}

TEST_F(Positions, ABadPositionEndsTheReceiptBeforeItsItem) {
  // 21474836.48 is 2147483648 hundredths, one more than a signed 32-bit integer holds. The rate is
  // checked before the quantity, so the third case reports the tax group and not the 'x'. The
  // catering case shows that a bad amount is found before any marking command goes out.
  const std::pair<std::string, std::string> cases[] = {
      {"<FiscalString VATRate='18'/>", "Налоговая группа вне допустимого диапазона"},
      {"<FiscalString/>", "Налоговая группа вне допустимого диапазона"},
      {"<FiscalString VATRate='18' Quantity='x'/>", "Налоговая группа вне допустимого диапазона"},
      {Position("ExciseAmount='21474836.48'"), BadParameters},
      {Position("ExciseAmount='1 200,50'"), BadParameters},
      {Position("Quantity='nan'"), BadParameters},
      {Position("PriceWithDiscount='1\u00A0200,50'"), BadParameters},
      {Position("AmountWithDiscount='1 200,50' MarkingCode='MQ'",
                "<GoodCodeData ITF14='MQ'/><IndustryAttribute AttributeValue='mode=horeca'/>"),
       BadParameters},
      {Position("", "<IndustryAttribute DocumentDate='2023-11-21'/>"), "Некорректный формат переданной даты"},
  };
  for (const auto& [position, message] : cases) {
    // The good position in front is sent, while the bad one and the good one after it are not.
    EXPECT_THAT(Sell(Position("") + position + Position("")), ElementsAre(Item(), message));
  }
}

}  // namespace
}  // namespace standin
