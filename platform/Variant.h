#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"

namespace kestu {

// No value was ever given.
struct TEmpty {};
// The value was looked for and is absent.
struct TNull {};

class TVariant;
using VarArrayData = std::vector<TVariant>;

// The tagged value that handlers receive and return.
//
// Text is UTF-8, except that a text from the host stays UTF-16 until it is read, so that a parameter
// which nobody changes goes back unit for unit.
class TVariant {
 public:
  using TValue = std::variant<TEmpty, TNull, bool, std::int32_t, std::int64_t, double, TCurrency, TDateTime,
                              std::string, std::u16string, TBytes, VarArrayData>;

  TVariant() = default;
  TVariant(TNull value) : FValue(value) {}
  TVariant(bool value) : FValue(value) {}
  TVariant(std::int32_t value) : FValue(value) {}
  TVariant(std::int64_t value) : FValue(value) {}
  TVariant(double value) : FValue(value) {}
  TVariant(TCurrency value) : FValue(value) {}
  TVariant(TDateTime value) : FValue(value) {}
  TVariant(const char* text) : FValue(std::string(text)) {}
  TVariant(std::string_view text) : FValue(std::string(text)) {}
  TVariant(std::string text) : FValue(std::move(text)) {}
  TVariant(std::u16string text) : FValue(std::move(text)) {}
  TVariant(TBytes bytes) : FValue(std::move(bytes)) {}
  explicit TVariant(VarArrayData array) : FValue(std::move(array)) {}
  // Any other pointer would turn into a Boolean.
  TVariant(const void*) = delete;

  const TValue& Value() const { return FValue; }

  template <class... Kinds>
  bool Is() const {
    return (std::holds_alternative<Kinds>(FValue) || ...);
  }
  bool IsEmptyOrNull() const { return Is<TEmpty, TNull>(); }
  bool IsText() const { return Is<std::string, std::u16string>(); }
  bool IsArray() const { return Is<TBytes, VarArrayData>(); }

  // Empty reads as False or 0, True as 1. Null, an array, NaN, an infinity and a number beyond the
  // range of the kind wanted give none. A fraction is rounded, a tie going to the even neighbour;
  // but a text must spell a whole number to be an integer.
  std::optional<bool> TryAsBoolean() const;
  std::optional<std::int32_t> TryAsInteger() const;
  std::optional<double> TryAsFloat() const;
  std::optional<TCurrency> TryAsCurrency() const;

  // As above, but throw EConvertError, naming the value and the kind wanted.
  bool AsBoolean() const;
  std::int32_t AsInteger() const;
  TCurrency AsCurrency() const;

  // Empty and Null read as an empty text, Booleans as "True" and "False". Throws for an array.
  std::string AsString() const;

  // AsString for a human reader: shows an array by its length.
  std::string DisplayText() const;

 private:
  TValue FValue;
};

// Makes one visitor of several lambdas.
template <class... Cases>
struct TOverloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
TOverloaded(Cases...) -> TOverloaded<Cases...>;

}  // namespace kestu
