#include "platform/Variant.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Unicode.h"

namespace kestu {
namespace {

[[noreturn]] void ThrowNotConvertible(const TVariant& value, std::string_view kind) {
  throw EConvertError(fmt::format("Не удалось преобразовать значение \"{}\" к типу {}",
                                  value.Is<TNull>() ? "Null" : value.DisplayText(), kind));
}

template <class T>
T Require(const std::optional<T>& converted, const TVariant& value, std::string_view kind) {
  if (!converted) ThrowNotConvertible(value, kind);
  return *converted;
}

}  // namespace

std::optional<double> TVariant::TryAsFloat() const {
  if (IsText()) return ParseFloat(AsString());
  const double number = std::visit(TOverloaded{
                                       [](TEmpty) { return 0.0; },
                                       [](bool value) { return value ? 1.0 : 0.0; },
                                       [](std::int32_t value) { return static_cast<double>(value); },
                                       [](std::int64_t value) { return static_cast<double>(value); },
                                       [](double value) { return value; },
                                       [](TCurrency value) { return value.ToFloat(); },
                                       [](TDateTime value) { return value.Days; },
                                       [](const auto&) { return std::numeric_limits<double>::quiet_NaN(); },
                                   },
                                   FValue);
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> TVariant::TryAsBoolean() const {
  if (IsText()) {
    if (const auto word = ParseBooleanWord(AsString())) return word;
  }
  const auto number = TryAsFloat();
  return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::int32_t> TVariant::TryAsInteger() const {
  using Limits = std::numeric_limits<std::int32_t>;
  const auto number = TryAsFloat();
  if (!number) return std::nullopt;
  // Unlike nearbyint, remainder does not follow the rounding mode that the host has set.
  const double whole = *number - std::remainder(*number, 1.0);
  if (whole < Limits::min() || whole > Limits::max() || (IsText() && whole != *number)) return std::nullopt;
  return static_cast<std::int32_t>(whole);
}

std::optional<TCurrency> TVariant::TryAsCurrency() const {
  std::string digits;
  if (IsText() || Is<std::int64_t, TCurrency>()) {
    digits = AsString();
  } else if (const auto number = TryAsFloat()) {
    // The shortest decimal that names the double is the number that the host's script wrote.
    digits = fmt::to_string(*number);
  }
  const auto count = ParseScaled(digits, TCurrency::Decimals);
  return count ? std::optional(TCurrency{*count}) : std::nullopt;
}

bool TVariant::AsBoolean() const {
  return Require(TryAsBoolean(), *this, "Булево");
}

std::int32_t TVariant::AsInteger() const {
  return Require(TryAsInteger(), *this, "Целое число");
}

TCurrency TVariant::AsCurrency() const {
  return Require(TryAsCurrency(), *this, "Денежная сумма");
}

std::string TVariant::AsString() const {
  if (IsArray()) ThrowNotConvertible(*this, "Строка");
  return DisplayText();
}

std::string TVariant::DisplayText() const {
  return std::visit(
      TOverloaded{
          [](TEmpty) { return std::string(); },
          [](TNull) { return std::string(); },
          [](bool value) { return std::string(BooleanWord(value)); },
          [](std::int32_t value) { return fmt::to_string(value); },
          [](std::int64_t value) { return fmt::to_string(value); },
          [](double value) { return FloatToStr(value); },
          [](TCurrency value) { return ScaledToStr(value.TenThousandths, TCurrency::Decimals); },
          [](TDateTime value) { return DateTimeToStr(value); },
          [](const std::string& text) { return text; },
          [](const std::u16string& text) { return Utf16ToUtf8(text); },
          [](const TBytes& bytes) { return fmt::format("<array of {}>", bytes.size()); },
          [](const VarArrayData& array) { return fmt::format("<array of {}>", array.size()); },
      },
      FValue);
}

}  // namespace kestu
