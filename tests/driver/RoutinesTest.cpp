/*
 * Checks the driver's conversion routines on their own, with no device or connection. Fixed inputs
 * are compared with exact texts, numbers or refusals, and the clean-up of command texts is also
 * compared with a slower model made of regular expressions. The tests share no state and may run
 * in any order.
 */
#include <random>
#include <regex>

#include "driver/CommandText.h"
#include "driver/Dates.h"
#include "driver/DeviceDriver.h"
#include "driver/FirmwareVersion.h"
#include "driver/Hex.h"
#include "driver/Money.h"
#include "driver/Tags.h"
#include "driver/TextLine.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

using standin::FailureOf;

TEST(Firmware, VersionsCompareAsNumbers) {
  // An equal version passes, and so does one with fewer parts if an earlier part decides: 2 is
  // above 1.
  for (const char* version : {"1.2.10", "1.3", "1.2.10.5", "2"}) {
    EXPECT_NO_THROW(CheckMinVersion(version, "1.2.10"));
  }
  for (const char* version : {"1.2.9", "1..30", "0.9.99", "v2", ""}) {
    EXPECT_ANY_THROW(CheckMinVersion(version, "1.2.10"));
  }
}

TEST(CommandText, IsOneLineInApostrophes) {
  TXmlNode command = NewXmlElement("SET", {{"CASHIER", "O'Neil \"Jr\" <&>\n"}, {"INN", ""}});
  // In element text double quotes become apostrophes, the line feed goes and the carriage return
  // stays as a reference. The blank B is kept as an empty pair of tags, while the empty C is not
  // added at all.
  AddTextElement(command, "A", "д'Арк \"Ж\"\r\n<&>");
  AddTextElement(command, "B", " ");
  AddTextElement(command, "C", "");
  EXPECT_EQ(CommandText(command),
            "<SET CASHIER='O&apos;Neil &quot;Jr&quot; &lt;&amp;&gt;&#xA;' INN=''>"
            "<A>д'Арк 'Ж'&#xD;&lt;&amp;&gt;</A><B></B></SET>");
  EXPECT_EQ(CommandText(NewXmlElement("SET", {{"CASHIER", "D'Arcy O'Neil"}})),
            "<SET CASHIER='D&apos;Arcy O&apos;Neil'/>");
}

TEST(CommandText, NormalisesAsTheFourPatternsDo) {
  const std::array<const char*, 9> pieces = {"<?xml", "?>", "<", ">", " ", "\t", "\r\n", "\"", "a"};
  // The patterns run in this order, each on the result of the one before: "> <?xml?> <" first
  // loses the declaration and then the blanks, which leaves "><".
  const std::pair<std::regex, const char*> patterns[] = {{std::regex(R"(<\?xml[^]*?\?>)"), ""},
                                                         {std::regex(R"(>\s*<)"), "><"},
                                                         {std::regex(R"([\r\n]+)"), ""},
                                                         {std::regex("\""), "'"}};
  // The fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
  std::minstd_rand random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += pieces[random() % pieces.size()];
    std::string expected = text;
    for (const auto& [pattern, replacement] : patterns) {
      expected = std::regex_replace(expected, pattern, replacement);
    }
    ASSERT_EQ(NormalizeCommandText(text), expected) << text;
  }
  // Kept away from the model, because std::regex may recurse for each matched character and run
  // out of stack on such a length.
  EXPECT_EQ(NormalizeCommandText("<a>" + std::string(1'000'000, ' ') + "</a>"), "<a></a>");
}

TEST(CommandText, ACompactCopyLosesBlankText) {
  EXPECT_EQ(XmlToText(CompactXmlDocument(ParseXmlText("<a><b> </b><c> x </c></a>"))),
            standin::XmlDeclaration + "<a>\n  <b/>\n  <c> x </c>\n</a>\n");
}

TEST(Hex, ConvertsBothWays) {
  // The explicit length keeps the zero byte, which would otherwise end the literal.
  EXPECT_EQ(StrToHex(std::string("\0\xAB", 2)), "00AB");
  // The odd last digit is dropped, and small letters are accepted.
  EXPECT_EQ(HexToStr("41ab4"), "A\xAB");
  EXPECT_EQ(AddHex("1FE", "2"), "200");
  // The sum passes the signed 32-bit limit and must not turn negative. The refused "100000000" is
  // the first value beyond 32 bits.
  EXPECT_EQ(AddHex("7FFFFFFF", "0200"), "800001FF");
  EXPECT_EQ(IntToHexStr(0), "0");
  EXPECT_EQ(IntToHexStr(-1), "FFFFFFFF");
  for (const char* text : {"", "4G", "-1", "100000000"}) EXPECT_THROW(HexToInt(text), EConvertError) << text;
}

TEST(Dates, AreRearrangedOrRefused) {
  // Seconds are cut, not rounded: 59 becomes 00.
  EXPECT_EQ(DocDateTimeToIso("15.01.24 10:30:59"), "2024-01-15T10:30:00");
  EXPECT_EQ(FailureOf([] { DocDateTimeToIso("15.01.24 10:3"); }), "Некорректное время создания документа");
  // Any separators are accepted as long as the digits stand in their places; the last refused text
  // ends in a letter O.
  EXPECT_EQ(DateToDots("01/02x1990"), "01.02.1990");
  for (const char* text : {"1990-02-01", "1.02.1990", "01.02.19900", "01.02.199O"}) {
    EXPECT_EQ(FailureOf([text] { DateToDots(text); }), "Некорректный формат переданной даты") << text;
  }
}

TEST(TextLine, IsJustifiedByCharacters) {
  // A width of 0 means 48 characters here: 6 + 38 + 4. Counting bytes would go wrong, since each
  // Cyrillic letter takes two.
  EXPECT_EQ(JustifyLine("СКИДКА", "5.00", 0), "СКИДКА" + std::string(38, ' ') + "5.00");
  // The right part is never cut: of 7 characters 4 go to the amount and 3 are left for the name.
  EXPECT_EQ(JustifyLine("СКИДКА", "5.00", 7), "СКИ5.00");
  EXPECT_EQ(JustifyLine("СКИДКА", "5.00", 3), "5.00");
  EXPECT_EQ(JustifyLine("СКИДКА", "5.00", -1), "5.00");
}

TEST(Money, RoundsHalfToEven) {
  // The counts are ten-thousandths. 12350 and 12450 lie halfway and both go to the even 124, while
  // 12451 is past the half and gives 125.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {12345, 123}, {12350, 124}, {12450, 124}, {12451, 125}, {50, 0}, {-12350, -124}, {150, 2}, {-10, 0}};
  for (const auto& [count, hundredths] : cases) {
    EXPECT_EQ(ToHundredths(TCurrency{count}), hundredths) << count;
  }
}

TEST(Money, IsPrintedWithTwoDecimalsAndThirteenDigits) {
  EXPECT_EQ(PrintedAmountText(TCurrency{1}), "0.00");
  // The sign is dropped and the half goes up: 1.0050 is printed as 1.01, where ToHundredths would
  // round to the even 1.00.
  EXPECT_EQ(PrintedAmountText(TCurrency{-10050}), "1.01");
  // Twelve digits before the point leave one of the thirteen for the decimals, so .36 becomes .4
  // and is padded to .40.
  EXPECT_EQ(PrintedAmountText(TCurrency{123'456'789'012'3600}), "123456789012.40");
}

TEST(TaxValues, NumberTheRatesInOrder) {
  std::int32_t number = 0;
  for (const char* rate :
       {"20", "10", "20/120", "10/110", "0", "NONE", "5", "7", "5/105", "7/107", "22", "22/122"}) {
    // The number of a rate is its place in this list, counted from 1, so inserting a rate would
    // shift all that follow. Zero is left for texts that match none exactly.
    EXPECT_EQ(TTaxValues().GetTaxNumber(rate), ++number) << rate;
  }
  for (const char* rate : {" 20", "18", ""}) EXPECT_EQ(TTaxValues().GetTaxNumber(rate), 0) << rate;
}

}  // namespace
}  // namespace kestu
