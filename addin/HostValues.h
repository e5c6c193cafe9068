// The host's value record and its conversion to and from TVariant.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "addin/HostServices.h"
#include "platform/Variant.h"

namespace kestu {

enum ENUMVAR : std::uint16_t {
  VTYPE_EMPTY = 0,
  VTYPE_NULL = 1,
  VTYPE_I2 = 2,
  VTYPE_I4 = 3,
  VTYPE_R4 = 4,
  VTYPE_R8 = 5,
  VTYPE_DATE = 6,
  VTYPE_TM = 7,
  VTYPE_PSTR = 8,
  VTYPE_INTERFACE = 9,
  VTYPE_ERROR = 10,
  VTYPE_BOOL = 11,
  VTYPE_VARIANT = 12,
  VTYPE_I1 = 13,
  VTYPE_UI1 = 14,
  VTYPE_UI2 = 15,
  VTYPE_UI4 = 16,
  VTYPE_I8 = 17,
  VTYPE_UI8 = 18,
  VTYPE_INT = 19,
  VTYPE_UINT = 20,
  VTYPE_HRESULT = 21,
  VTYPE_PWSTR = 22,
  VTYPE_BLOB = 23,
  VTYPE_CLSID = 24,
  VTYPE_STR_BLOB = 0xfff,
  VTYPE_VECTOR = 0x1000,
  VTYPE_ARRAY = 0x2000,
  VTYPE_BYREF = 0x4000,
  VTYPE_RESERVED = 0x8000,
  VTYPE_ILLEGAL = 0xffff,
  VTYPE_ILLEGALMASKED = 0xfff,
  VTYPE_TYPEMASK = 0xfff,
};

// The host's broken-down time.
struct THostTime {
  std::int32_t Second;
  std::int32_t Minute;
  std::int32_t Hour;
  std::int32_t Day;
  std::int32_t MonthsSinceJanuary;
  std::int32_t YearsSince1900;
  std::int32_t DayOfWeek;
  std::int32_t DayOfYear;
  std::int32_t DaylightSaving;
};

// A text or a block in host memory.
struct THostBuffer {
  void* Memory;
  std::uint32_t Length;  // in UTF-16 units or in bytes
};

struct _tVariant {
  union {
    std::array<std::uint8_t, 56> Bytes;  // first, so that an empty initialiser zeroes the whole union
    std::int32_t Int32;
    std::int64_t Int64;
    double Double;
    THostTime Time;
    THostBuffer Buffer;
  };
  std::uint32_t ElementCount;
  ENUMVAR Type;
  std::uint16_t Reserved;
};
static_assert(sizeof(_tVariant) == 64 && offsetof(_tVariant, Type) == 60);

// Throws EConvertError when the fields make no real moment.
TDateTime EncodeHostDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                             std::uint16_t minute, std::uint16_t second, std::uint16_t millisecond);

// A block of n bytes becomes an array of n + 1, the last being zero. Throws for an unsupported type.
TVariant HostVariantToVariant(const _tVariant& value);

// Releases what `target` holds and writes `value` there; an array of bytes loses its last element.
// When it throws, `target` is left empty.
void VariantToHostVariant(IMemoryManager manager, const TVariant& value, _tVariant& target);

}  // namespace kestu
