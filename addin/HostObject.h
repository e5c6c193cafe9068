#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "addin/AddInLib2000.h"
#include "addin/HostServices.h"

namespace kestu {

// A component as the host sees it: an object that inherits three interfaces. The three tables are
// overlapping windows on Entries; the host never calls the destructor slots where they overlap.
struct TObjectHeader {
  std::array<const THostEntry*, 4> Interfaces{};
  // Each lies at the same distance from its interface pointer, so one entry can serve any table.
  std::array<TCustomNativeComponent*, 4> Components{};
  std::array<THostEntry, 26> Entries{};
  std::unique_ptr<TCustomNativeComponent> Owner;
};
using PObjectHeader = TObjectHeader*;

std::unique_ptr<TObjectHeader> GetNativeComponentObjectHeader(
    std::unique_ptr<TCustomNativeComponent> component);

}  // namespace kestu
