#include "driver/Money.h"

#include <limits>

#include <fmt/format.h>

#include "driver/Messages.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

constexpr std::uint64_t PerHundredth = TCurrency::Scale / 100;

}  // namespace

std::int64_t ToHundredths(TCurrency amount) {
  const std::uint64_t magnitude = Magnitude(amount.TenThousandths);
  const std::uint64_t rest = magnitude % PerHundredth;
  auto hundredths = static_cast<std::int64_t>(magnitude / PerHundredth);
  if (rest > PerHundredth / 2 || (rest == PerHundredth / 2 && hundredths % 2 != 0)) ++hundredths;
  return amount.TenThousandths < 0 ? -hundredths : hundredths;
}

std::int32_t ToHundredths32(TCurrency amount) {
  const std::int64_t hundredths = ToHundredths(amount);
  if (Magnitude(hundredths) > std::numeric_limits<std::int32_t>::max()) ThrowParameterMismatch();
  return static_cast<std::int32_t>(hundredths);
}

std::string ExactHundredthsText(TCurrency amount) {
  return ScaledToStr(amount.TenThousandths, TCurrency::Decimals - 2);
}

std::string FromHundredths(std::int64_t hundredths) {
  return ScaledToStr(hundredths, 2);
}

std::string PrintedAmountText(TCurrency amount) {
  constexpr std::uint64_t LeastWith14Digits = 10'000'000'000'000;
  const std::uint64_t magnitude = Magnitude(amount.TenThousandths);
  std::uint64_t step = PerHundredth;
  while (magnitude / step >= LeastWith14Digits) step *= 10;
  const std::uint64_t hundredths = (magnitude + step / 2) / step * (step / PerHundredth);
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

}  // namespace kestu
