#include "platform/Guid.h"

#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "platform/Exception.h"

namespace kestu {

TGuid NewGuid() {
  TGuid guid;
  if (getentropy(&guid, sizeof guid) != 0) {
    throw Exception("Не удалось создать GUID: " + SystemErrorText(errno));
  }
  guid.D3 = static_cast<std::uint16_t>(0x4000 | guid.D3 >> 4);  // the version
  guid.D4 = 0x8000'0000'0000'0000 | guid.D4 >> 2;               // the variant
  return guid;
}

std::string GuidToText(const TGuid& guid) {
  return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:012X}", guid.D1, guid.D2, guid.D3, guid.D4 >> 48,
                     guid.D4 & 0xFFFF'FFFF'FFFF);
}

}  // namespace kestu
