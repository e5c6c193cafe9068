// What the fuzzers share. Within their process every address is the simulated register's, whatever a
// fuzzed setting says, and the driver's pause before its second print takes no time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/SampleCalls.h"

namespace standin {

// A new component, connected to a register that is as good as new, with its shift open.
struct TSandbox {
  TSandbox();

  TSimulatedRegister& Ecr;
  TAddIn Driver;
  std::string Id;
};

std::vector<std::string_view> LinesOf(const std::uint8_t* data, std::size_t size);

}  // namespace standin
