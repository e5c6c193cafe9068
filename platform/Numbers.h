// Numbers as text: "." is the decimal separator in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestu {

// Each reads the whole text, less blanks around it, as a decimal number with an optional sign.
// A number beyond the type's range, "nan" and "inf" give none.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseFloat(std::string_view text);

// The number times ten to the power `decimals`, a tie going to the even neighbour. The text is read
// digit by digit, so the result is exact.
std::optional<std::int64_t> ParseScaled(std::string_view text, int decimals);

// Throws the EConvertError for a text that should have been an integer.
[[noreturn]] void ThrowInvalidInteger(std::string_view text);

// Both write a plain decimal, without an exponent and without trailing zeros: the first to 15
// significant digits, the second exactly, `count` being in units of ten to the power `-decimals`.
std::string FloatToStr(double value);
std::string ScaledToStr(std::int64_t count, int decimals);

// The absolute value, which for the least int64_t has no signed form.
constexpr std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace kestu
