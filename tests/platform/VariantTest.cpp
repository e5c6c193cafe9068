/*
 * Checks how a variant holding text, a number, a flag, bytes or nothing converts to an integer, a
 * Boolean or an amount. The Try methods give an empty result on refusal, while the others fail
 * with a message in Russian.
 */
#include <cmath>

#include "platform/Variant.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

TEST(Variant, ConvertsToInteger) {
  // An empty variant counts as zero, unlike Null below. Halves go to the even neighbour, so 2.5
  // gives 2 and 3.5 gives 4.
  const std::pair<TVariant, std::int32_t> cases[] = {{{}, 0},    {true, 1}, {" 42 ", 42},
                                                     {"2.0", 2}, {2.5, 2},  {3.5, 4}};
  for (const auto& [value, number] : cases) EXPECT_EQ(value.TryAsInteger(), number) << value.DisplayText();

  // Text with a fraction is refused although the number 2.5 is rounded. The two large numbers,
  // 2^32 + 1 and 2^31, would turn into 1 and a negative value if merely cut to 32 bits.
  const TVariant refused[] = {TNull(), "", "1.5", "nan", NAN, 4294967297.0, std::int64_t{1} << 31, TBytes{1}};
  for (const TVariant& value : refused) EXPECT_FALSE(value.TryAsInteger()) << value.DisplayText();
}

TEST(Variant, ConvertsToBoolean) {
  // 0.5 is true because it is not zero; going through an integer would make it false.
  for (const TVariant& value : VarArrayData{"tRUE", "-1", 0.5}) EXPECT_EQ(value.TryAsBoolean(), true);
  for (const TVariant& value : VarArrayData{"FALSE", "0", 0, {}}) EXPECT_EQ(value.TryAsBoolean(), false);
  for (const TVariant& value : VarArrayData{"yes", "", "inf", TNull()}) {
    EXPECT_EQ(value.TryAsBoolean(), std::nullopt);
  }
}

TEST(Variant, ANumberBecomesTheAmountThatWasWritten) {
  EXPECT_EQ(TVariant(100.015).AsCurrency(), TCurrency{1000150});
  EXPECT_EQ(TVariant(-1.23456).AsCurrency(), TCurrency{-12346});
  EXPECT_EQ(TVariant(25).AsCurrency(), TCurrency{250000});
  // 1e15 is 10^19 ten-thousandths, more than 64 signed bits hold.
  EXPECT_FALSE(TVariant(1e15).TryAsCurrency());
  EXPECT_FALSE(TVariant(INFINITY).TryAsCurrency());
}

TEST(Variant, AFailureShowsTheValueAndTheKindWanted) {
  EXPECT_EQ(standin::FailureOf([] { TVariant("порт").AsInteger(); }),
            "Не удалось преобразовать значение \"порт\" к типу Целое число");
  EXPECT_EQ(standin::FailureOf([] { TVariant(TNull()).AsBoolean(); }),
            "Не удалось преобразовать значение \"Null\" к типу Булево");
}

}  // namespace
}  // namespace kestu
