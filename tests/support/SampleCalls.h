#pragma once

#include <string>
#include <vector>

#include "tests/support/SimulatedRegister.h"
#include "tests/support/StandInHost.h"

namespace standin {

constexpr const char* DriverName = "fr_kestu1c8x4n";

// Connects the component to the register and gives the device identifier; throws when that fails.
std::string Connect(TAddIn& driver, const TSimulatedRegister& ecr, std::string_view moreSettings = {});

// A sale of so many loaves at 50 roubles, paid in cash.
std::string SampleReceipt(int positions);

// A call that talks to the register and succeeds, unless the register fails it.
struct TSampleCall {
  // Puts the register's shift in the state that the call needs, and gives the call's parameters.
  TValues Prepare(TSimulatedRegister& ecr, const std::string& deviceId) const;

  std::string Name;
  std::string Method;
  TValues Params;
  bool NeedsOpenShift = true;
};

// At least one for each method that talks to the register, between them taking every branch that sends.
const std::vector<TSampleCall>& SampleCalls();

}  // namespace standin
