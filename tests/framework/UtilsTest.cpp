/*
 * Checks the helpers that clean, convert and split values, then the error catalogue and the names
 * of equipment types. The conversion tests come as a pair: one gives values that must yield the
 * caller's default, the other values that must convert. Most checks sit at the edge of a rule,
 * such as the first integer that no longer fits.
 */
#include <cmath>

#include "framework/DriverInfo.h"
#include "framework/uCommonUtils.h"
#include "framework/uEquipmentErrors.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

TEST(Utils, OnlyForbiddenControlCharactersAreStripped) {
  using namespace std::string_literals;
  // The s suffix keeps the text whole; as a plain literal it would end at the zero after "a". Tab,
  // line feed, carriage return and 0x7F must stay.
  EXPECT_EQ(StripInvalidXmlChars("a\0b\vc\fd\x1F\t\n\rЯ\x7F"s), "abcd\t\n\rЯ\x7F");
}

TEST(Utils, AValueThatDoesNotConvertGivesTheDefault) {
  for (const TVariant& value : VarArrayData{{}, TNull(), "", "1x2", "nan", "inf", "1e999", NAN}) {
    SCOPED_TRACE(value.DisplayText());
    EXPECT_EQ(VarToIntDef(value, -1), -1);
    EXPECT_EQ(VarToFloatDef(value, -1), -1);
    EXPECT_EQ(VarToCurrDef(value, TCurrency{-1}), TCurrency{-1});
    // Both defaults are tried, as one alone could not tell a default from a converted value.
    EXPECT_TRUE(VarToBoolDef(value, true));
    EXPECT_FALSE(VarToBoolDef(value, false));
  }
  // One more than the largest 32-bit signed integer.
  EXPECT_EQ(VarToIntDef("2147483648", -1), -1);
  EXPECT_EQ(VarToIntDef("1.0", -1), -1);
  EXPECT_EQ(VarToCurrDef(1e300, TCurrency{-1}), TCurrency{-1});
  // Spaces are not trimmed for a boolean, though they are for numbers.
  EXPECT_FALSE(VarToBoolDef(" true", false));
  EXPECT_FALSE(VarToBoolDef("1", false));
}

TEST(Utils, ValuesConvert) {
  EXPECT_EQ(VarToIntDef(" 42 ", 0), 42);
  EXPECT_EQ(VarToFloatDef("12,50", 0), 12.5);
  EXPECT_EQ(VarToFloatDef(3, 0), 3);
  // 12.34567 is 123456.7 ten-thousandths, which rounds to 123457.
  EXPECT_EQ(VarToCurrDef("\t12,34567 ", {}), TCurrency{123457});
  EXPECT_TRUE(VarToBoolDef("TRUE", false));
  EXPECT_FALSE(VarToBoolDef("false", true));
  EXPECT_TRUE(VarToBoolDef(1, false));
}

TEST(Utils, SplitDropsOnlyATrailingEmptyPiece) {
  // "," splits into two empty pieces and loses the last, leaving one; empty pieces at the start or
  // in the middle stay.
  const std::pair<const char*, TStringsArray> cases[] = {
      {"", {}}, {",", {""}}, {",a", {"", "a"}}, {"a,,b,", {"a", "", "b"}}};
  for (const auto& [text, pieces] : cases) EXPECT_EQ(TAnsiStringHelper::Split(text, ','), pieces) << text;
}

TEST(EquipmentErrors, EachOfThe91RowsHasItsOwnCodeAndARussianText) {
  ASSERT_EQ(ErrorCatalogue().size(), 91);
  std::int32_t previous = -1;
  for (const auto& [code, text] : ErrorCatalogue()) {
    // exchange stores the current code and returns the one before, so codes must strictly rise,
    // which also rules out duplicates.
    EXPECT_GT(code, std::exchange(previous, code));
    // 0xD0 is the first UTF-8 byte of the Russian capitals from А to Я.
    EXPECT_TRUE(text.starts_with('\xD0')) << code;
  }
}

TEST(EquipmentErrors, TheDescriptionFallsBackStepByStep) {
  EXPECT_EQ(GetErrorDescription(3010, "своя", "запасная"), "своя");
  // Code 0 gives its catalogue text even when the caller passes its own, unlike 3010 above.
  EXPECT_EQ(GetErrorDescription(0, "своя"), "Нет ошибок");
  EXPECT_EQ(GetErrorDescription(99001, "", "запасная"), "Ошибок нет");
  // 3016 has no row, so the fallback is used, and without one the general text below.
  EXPECT_EQ(GetErrorDescription(3016, "", "запасная"), "запасная");
  EXPECT_EQ(GetErrorDescription(3016), "Неизвестная ошибка");
  EXPECT_EQ(OposErrorToCode(106), 99107);
  // Zero stays zero, although the shift of 99001 seen above would make it 99001.
  EXPECT_EQ(OposErrorToCode(0), 0);
}

TEST(EquipmentType, AValueOutsideTheEnumerationHasNoName) {
  EXPECT_EQ(EquipmentTypeName(TEquipmentType::etUnknown), "НеизвестныйТипОборудования");
  EXPECT_EQ(standin::FailureOf([] { EquipmentTypeName(TEquipmentType::TValue{16}); }),
            "Enum value unacceptable");
}

}  // namespace
}  // namespace kestu
