/*
 * Remembers for each device identifier whether its calls are logged, in one map that is touched
 * only under its lock.
 */
#include "addin/DeviceLogSwitches.h"

#include <map>

#include "platform/ProcessWide.h"

namespace kestu {
namespace {

using TSwitches = std::map<std::string, bool>;

TGuarded<TSwitches>& Switches() {
  static const TImmortal<TGuarded<TSwitches>> switches;
  return *switches;
}

}  // namespace

void DeviceLogSwitches::Set(const std::string& id, bool enabled) {
  Switches().With([&](TSwitches& switches) { switches[id] = enabled; });
}

// Removing an unknown identifier does nothing.
void DeviceLogSwitches::Remove(const std::string& id) noexcept {
  Switches().With([&](TSwitches& switches) { switches.erase(id); });
}

// Uses find, since operator[] would add an entry for each identifier asked about.
bool DeviceLogSwitches::IsEnabled(const std::string& id) {
  return Switches().With([&](const TSwitches& switches) {
    const auto found = switches.find(id);
    return found != switches.end() && found->second;
  });
}

}  // namespace kestu
