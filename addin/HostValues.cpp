#include "addin/HostValues.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "addin/HostMemory.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/Unicode.h"

namespace kestu {
namespace {

std::string FieldText(std::uint16_t field) {
  return field == std::numeric_limits<std::uint16_t>::max() ? "?" : fmt::to_string(field);
}

TDateTime ReadTime(const THostTime& time) {
  const auto field = [](std::int64_t value) { return static_cast<std::uint16_t>(value); };
  return EncodeHostDateTime(field(std::int64_t{1900} + time.YearsSince1900),
                            field(std::int64_t{1} + time.MonthsSinceJanuary), field(time.Day),
                            field(time.Hour), field(time.Minute), field(time.Second), 0);
}

TBytes ReadBlock(const THostBuffer& block) {
  const auto* first = static_cast<const std::uint8_t*>(block.Memory);
  TBytes bytes(first, first != nullptr ? first + block.Length : nullptr);
  bytes.push_back(0);
  return bytes;
}

// Fills an empty host value. The type code goes in last, once nothing can fail any more.
struct THostValueWriter {
  void operator()(TEmpty) const {}
  void operator()(TNull) const {}

  void operator()(bool value) const {
    Target.Bytes[0] = value ? 1 : 0;
    Target.Type = VTYPE_BOOL;
  }

  void operator()(std::int32_t value) const { (*this)(std::int64_t{value}); }

  void operator()(std::int64_t value) const {
    // Strictly less: the greatest 32-bit integer itself goes out as a 64-bit one.
    if (Magnitude(value) < std::numeric_limits<std::int32_t>::max()) {
      Target.Int32 = static_cast<std::int32_t>(value);
      Target.Type = VTYPE_I4;
    } else {
      Target.Int64 = value;
      Target.Type = VTYPE_I8;
    }
  }

  void operator()(double value) const {
    Target.Double = value;
    Target.Type = VTYPE_R8;
  }

  void operator()(TCurrency value) const { (*this)(value.ToFloat()); }

  void operator()(TDateTime value) const {
    Target.Double = value.Days;
    Target.Type = VTYPE_DATE;
  }

  void operator()(const std::string& text) const { (*this)(Utf8ToUtf16(text)); }

  void operator()(const std::u16string& text) const {
    Target.Buffer.Memory = UnicodeToHostWide(Manager, text);
    Target.Buffer.Length = static_cast<std::uint32_t>(text.size());
    Target.Type = VTYPE_PWSTR;
  }

  void operator()(const TBytes& bytes) const {
    if (bytes.size() > 1) {
      const std::size_t length = bytes.size() - 1;
      Target.Buffer.Memory = AllocHostMemory(Manager, length);
      Target.Buffer.Length = static_cast<std::uint32_t>(length);
      std::copy_n(bytes.begin(), length, static_cast<std::uint8_t*>(Target.Buffer.Memory));
    }
    Target.Type = VTYPE_BLOB;
  }

  void operator()(const VarArrayData&) const { throw Exception("Неподдерживаемый тип массива."); }

  IMemoryManager Manager;
  _tVariant& Target;
};

}  // namespace

TDateTime EncodeHostDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                             std::uint16_t minute, std::uint16_t second, std::uint16_t millisecond) {
  if (const auto moment = TryEncodeDateTime({year, month, day, hour, minute, second, millisecond})) {
    return *moment;
  }
  throw EConvertError(fmt::format("'{}-{}-{} {}:{}:{}.{}' is not a valid date and time", FieldText(year),
                                  FieldText(month), FieldText(day), FieldText(hour), FieldText(minute),
                                  FieldText(second), FieldText(millisecond)));
}

TVariant HostVariantToVariant(const _tVariant& value) {
  switch (value.Type) {
    case VTYPE_EMPTY: return {};
    case VTYPE_I4: return value.Int32;
    case VTYPE_R8: return value.Double;
    case VTYPE_TM: return ReadTime(value.Time);
    case VTYPE_BOOL: return value.Bytes[0] != 0;
    case VTYPE_PWSTR: return HostWideToUnicode(static_cast<const char16_t*>(value.Buffer.Memory));
    case VTYPE_BLOB: return ReadBlock(value.Buffer);
    default: throw Exception("Неподдерживаемый тип данных");
  }
}

void VariantToHostVariant(IMemoryManager manager, const TVariant& value, _tVariant& target) {
  if (target.Type == VTYPE_PWSTR || target.Type == VTYPE_BLOB) FreeHostMemory(manager, target.Buffer.Memory);
  target = {};
  std::visit(THostValueWriter{manager, target}, value.Value());
}

}  // namespace kestu
