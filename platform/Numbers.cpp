#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kestu {
namespace {

template <class Number>
std::optional<Number> ParseUntrimmed(std::string_view text) {
  // from_chars knows no plus sign.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

// A number as its significant digits and the place of the point: 0.05 is "5" with Point -1.
struct TDecimal {
  bool Negative = false;
  std::string Digits;  // no zero at either end, so empty for zero
  std::int64_t Point = 0;
};

std::optional<TDecimal> ParseDecimal(std::string_view text) {
  TDecimal number;
  number.Negative = text.starts_with('-');
  if (number.Negative || text.starts_with('+')) text.remove_prefix(1);

  if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos) {
    const auto exponent = ParseUntrimmed<std::int32_t>(text.substr(mark + 1));
    if (!exponent) return std::nullopt;
    number.Point = *exponent;
    text = text.substr(0, mark);
  }

  const std::size_t point = std::min(text.find('.'), text.size());
  number.Digits = text;
  number.Digits.erase(point, 1);
  if (number.Digits.empty() || !std::ranges::all_of(number.Digits, IsDigit)) return std::nullopt;

  const std::size_t leadingZeros = number.Digits.find_first_not_of('0');
  if (leadingZeros == std::string::npos) return TDecimal{};
  number.Digits.erase(number.Digits.find_last_not_of('0') + 1).erase(0, leadingZeros);
  number.Point += static_cast<std::int64_t>(point) - static_cast<std::int64_t>(leadingZeros);
  return number;
}

// Rewrites a number without its exponent; "nan" and "inf" stay as they are.
std::string WithoutExponent(const std::string& text) {
  auto number = ParseDecimal(text);
  if (!number) return text;
  auto& [negative, digits, point] = *number;
  if (digits.empty()) return "0";
  if (point <= 0) {
    digits = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point < std::ssize(digits)) {
    digits.insert(static_cast<std::size_t>(point), 1, '.');
  } else {
    digits.resize(static_cast<std::size_t>(point), '0');
  }
  return negative ? '-' + digits : digits;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  return ParseUntrimmed<std::int32_t>(Trim(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseUntrimmed<std::int64_t>(Trim(text));
}

std::optional<double> ParseFloat(std::string_view text) {
  const auto value = ParseUntrimmed<double>(Trim(text));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> ParseScaled(std::string_view text, int decimals) {
  const auto number = ParseDecimal(Trim(text));
  if (!number) return std::nullopt;
  const std::int64_t wholeDigits = number->Point + decimals;
  if (wholeDigits < 0) return 0;
  if (wholeDigits > std::numeric_limits<std::uint64_t>::digits10) return std::nullopt;

  std::string_view rest = number->Digits;
  std::uint64_t count = 0;
  for (std::int64_t i = 0; i < wholeDigits; ++i) {
    count *= 10;
    if (rest.empty()) continue;
    count += static_cast<unsigned>(rest.front() - '0');
    rest.remove_prefix(1);
  }
  // What is left has no trailing zeros, so it compares with a half as text does.
  if (rest > "5" || (rest == "5" && count % 2 != 0)) ++count;

  if (count > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return number->Negative ? -static_cast<std::int64_t>(count) : static_cast<std::int64_t>(count);
}

void ThrowInvalidInteger(std::string_view text) {
  throw EConvertError(fmt::format("\"{}\" is an invalid integer", text));
}

std::string FloatToStr(double value) {
  constexpr int SignificantDigits = 15;
  std::array<char, 32> text{};
  char* end =
      std::to_chars(text.begin(), text.end(), value, std::chars_format::general, SignificantDigits).ptr;
  return WithoutExponent({text.data(), end});
}

std::string ScaledToStr(std::int64_t count, int decimals) {
  return WithoutExponent(fmt::format("{}e{}", count, -decimals));
}

}  // namespace kestu
