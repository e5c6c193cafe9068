#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

using TBytes = std::vector<std::uint8_t>;

// The first `count` bytes (all, when there are fewer), unchanged.
inline std::string BytesToRawString(const TBytes& bytes, std::size_t count) {
  return {bytes.data(), bytes.data() + std::min(count, bytes.size())};
}

inline TBytes RawStringToBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace kestu
