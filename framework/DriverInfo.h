// What the driver tells the host about itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ProcessWide.h"

namespace kestu {

struct TEquipmentType {
  enum TValue : std::uint8_t {
    etScanner,
    etMCR,
    etFR,
    etReceiptPrinter,
    etLabelPrinter,
    etCustomerDisplay,
    etDataCollectionTerminal,
    etAcquiringTerminal,
    etScale,
    etPrintingScale,
    etRFIDReader,
    etECR,
    etVideocamera,
    etElectronicLock,
    etLoyaltySystem,
    etUnknown,
  };
};

// The host's name for a kind of equipment. Throws for a value outside the enumeration.
std::string_view EquipmentTypeName(TEquipmentType::TValue value);

struct TDriverInfo {
  std::string Name;
  std::string Description;
  TEquipmentType::TValue EquipmentType = TEquipmentType::etUnknown;
  bool IntegrationComponent = false;
  bool MainDriverInstalled = false;
  std::string DriverVersion;
  std::string IntegrationComponentVersion;
  bool IsEmulator = false;
  bool LocalizationSupported = false;
  bool AutoSetup = false;
  std::string DownloadURL;
  bool LogIsEnabled = false;
  std::string LogPath;
};

// The one record of the process.
TGuarded<TDriverInfo>& DriverInfo();

// Resets the type, the flags and the download address; the other texts stay.
void ClearDriverInfo(TDriverInfo& info);

std::string_view GetDriverVersion();

// The address that the build was configured with.
std::string_view GetDownloadURL();

}  // namespace kestu
