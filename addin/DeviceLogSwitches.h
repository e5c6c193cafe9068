#pragma once

#include <string>

namespace kestu {

// Whether calls are logged, by device instance identifier (compared exactly). One map serves every
// component of the process, from any thread.
class DeviceLogSwitches {
 public:
  DeviceLogSwitches() = delete;

  static void Set(const std::string& id, bool enabled);
  static void Remove(const std::string& id) noexcept;

  // False for an unknown identifier.
  static bool IsEnabled(const std::string& id);
};

}  // namespace kestu
