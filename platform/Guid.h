#pragma once

#include <cstdint>
#include <string>

namespace kestu {

struct TGuid {
  bool operator==(const TGuid&) const = default;

  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::uint64_t D4 = 0;  // the last two groups of the text form
};

// A random (version 4) GUID.
TGuid NewGuid();

// 36 characters: upper-case hexadecimal in groups of 8, 4, 4, 4 and 12, without braces.
std::string GuidToText(const TGuid& guid);

}  // namespace kestu
