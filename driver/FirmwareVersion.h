#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace kestu {

struct TVersion {
  auto operator<=>(const TVersion&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

  std::int32_t Major = 0;
  std::int32_t Minor = 0;
  std::int32_t Build = 0;
};

// A number that is missing or is not one reads as 0; those after the third are ignored.
TVersion ParseVersion(std::string_view text);

// Throws when `current` is the older.
void CheckMinVersion(std::string_view current, std::string_view minimum);

}  // namespace kestu
