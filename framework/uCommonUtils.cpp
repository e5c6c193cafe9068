#include "framework/uCommonUtils.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kestu {

std::string StripInvalidXmlChars(std::string text) {
  std::erase_if(text, [](char c) { return IsControl(c) && c != '\t' && !IsLineBreak(c); });
  return text;
}

std::string VarToStrNormalized(const TVariant& value) {
  return ReplaceAll(Trim(value.AsString()), ',', ".");
}

std::int32_t VarToIntDef(const TVariant& value, std::int32_t fallback) {
  return ParseInt32(value.DisplayText()).value_or(fallback);
}

std::int64_t VarToInt64Def(const TVariant& value, std::int64_t fallback) {
  return ParseInt64(value.DisplayText()).value_or(fallback);
}

double VarToFloatDef(const TVariant& value, double fallback) {
  if (value.IsEmptyOrNull()) return fallback;
  if (value.IsText() || value.Is<TDateTime>()) {
    return ParseFloat(VarToStrNormalized(value)).value_or(fallback);
  }
  return value.TryAsFloat().value_or(fallback);
}

TCurrency VarToCurrDef(const TVariant& value, TCurrency fallback) {
  if (value.IsEmptyOrNull()) return fallback;
  if (value.IsText()) return TVariant(VarToStrNormalized(value)).TryAsCurrency().value_or(fallback);
  return value.TryAsCurrency().value_or(fallback);
}

bool VarToBoolDef(const TVariant& value, bool fallback) {
  if (value.IsEmptyOrNull()) return fallback;
  return (value.IsText() ? ParseBooleanWord(value.AsString()) : value.TryAsBoolean()).value_or(fallback);
}

TStringsArray TAnsiStringHelper::Split(std::string_view text, char delimiter) {
  TStringsArray pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(delimiter));
    pieces.emplace_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

}  // namespace kestu
