#pragma once

#include <cstdint>

namespace kestu {

// A fixed-point amount with four decimal places.
struct TCurrency {
  static constexpr int Decimals = 4;
  static constexpr std::int64_t Scale = 10000;

  static constexpr TCurrency Whole(std::int32_t units) { return {units * Scale}; }

  constexpr double ToFloat() const { return static_cast<double>(TenThousandths) / Scale; }

  bool operator==(const TCurrency&) const = default;

  std::int64_t TenThousandths = 0;
};

}  // namespace kestu
