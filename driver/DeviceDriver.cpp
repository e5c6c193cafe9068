#include "driver/DeviceDriver.h"

#include <algorithm>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kestu {

std::int32_t TTaxValues::GetTaxNumber(std::string_view rate) const {
  const auto found =
      std::ranges::find_if(FRates, [rate](const std::string& each) { return SameAsciiText(each, rate); });
  return found != FRates.end() ? static_cast<std::int32_t>(found - FRates.begin()) + 1 : 0;
}

TDevice& TDeviceDriver::GetDevice() {
  if (!Device) throw Exception(DeviceOffMessage);
  return *Device;
}

}  // namespace kestu
