// The two objects that the host hands to a component. Each begins with a pointer to its table of
// operations, whose first two slots are the host's destructors.
//
// Integers are passed at the full width of a register, so the host reads them right at any width.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestu {

using THostEntry = void (*)();

struct TAddInDefBase;
using IAddInDefBase = TAddInDefBase*;

struct IAddInDefBaseInternal {
  std::array<THostEntry, 2> Destructors;
  bool (*AddError)(IAddInDefBase self, std::int64_t wcode, const char16_t* source, const char16_t* descr,
                   std::uint64_t scode);
  std::array<THostEntry, 10> Unused;
};

// The connection, through which failures are reported.
struct TAddInDefBase {
  const IAddInDefBaseInternal* Table;
};

struct TMemoryManager;
using IMemoryManager = TMemoryManager*;

struct IMemoryManagerInternal {
  std::array<THostEntry, 2> Destructors;
  bool (*AllocMemory)(IMemoryManager self, void** memory, std::uint64_t size);
  void (*FreeMemory)(IMemoryManager self, void** memory);
};

// The source of every text and block that goes to the host.
struct TMemoryManager {
  const IMemoryManagerInternal* Table;
};

}  // namespace kestu
