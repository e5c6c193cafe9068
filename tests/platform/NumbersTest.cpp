/*
 * Pins down how text becomes scaled, integer and floating-point numbers and how numbers become
 * text again. The cases sit at the edges: halfway rounding, the ends of the integer ranges and
 * texts that merely resemble numbers. The parsers report a refusal as an empty result, which keeps
 * it apart from a parsed zero.
 */
#include <limits>

#include "platform/Numbers.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

constexpr std::int64_t Greatest = std::numeric_limits<std::int64_t>::max();

TEST(Numbers, AmountsAreReadDigitByDigit) {
  // The counts are in ten-thousandths. A remainder of exactly half goes to the even neighbour:
  // 0.00005 is 0.5 units and gives 0, 0.00015 is 1.5 and gives 2, but 0.000050001 is past the half
  // and gives 1.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"100.015", 1000150},
      {"-0.001", -10},
      {" +7. ", 70000},
      {".5", 5000},
      {"12.34567", 123457},
      {"0.00005", 0},
      {"0.00015", 2},
      {"0.000050001", 1},
      {"0.000009", 0},
      {"1.5e3", 15000000},
      {"15E-4", 15},
      {"0e2000000000", 0},
      {"1e-2000000000", 0},
      {"000000000000000000000001", 10000},
      {"922337203685477.5807", Greatest},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ParseScaled(text, 4), count) << text;

  // The last text scales to 2^64 + 1, which would wrap round to 1 if overflow went unnoticed.
  for (const char* text : {"", ".", "-", "1.2.3", "1 000", "1e", "1e 5", "--1", "0x10", "nan", "inf", "1e15",
                           "922337203685477.5808", "922337203685477.58075", "1844674407370955.1617"}) {
    EXPECT_EQ(ParseScaled(text, 4), std::nullopt) << text;
  }
}

TEST(Numbers, NothingBeyondTheRangeConverts) {
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ParseInt32("+5"), 5);
  for (const char* text : {"2147483648", "4294967297", "+-5", "1.0", ""}) {
    EXPECT_FALSE(ParseInt32(text)) << text;
  }
  for (const char* text : {"nan", "-inf", "infinity", "1e999", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Numbers, AreWrittenAsPlainDecimals) {
  // Fifteen significant digits are kept, which turns 0.30000000000000004 into 0.3.
  const std::pair<double, const char*> cases[] = {
      {2, "2"},
      {0.5, "0.5"},
      {-1.125, "-1.125"},
      {0.00001, "0.00001"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {1e20, "100000000000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text);

  EXPECT_EQ(ScaledToStr(-5, 2), "-0.05");
  EXPECT_EQ(ScaledToStr(1000, 2), "10");
  // The lowest value has no positive counterpart in 64 bits, so negating it before writing the
  // digits would overflow.
  EXPECT_EQ(ScaledToStr(-Greatest - 1, 2), "-92233720368547758.08");
}

}  // namespace
}  // namespace kestu
