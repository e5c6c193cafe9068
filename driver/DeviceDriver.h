#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "driver/RegData.h"
#include "driver/uDevice.h"

namespace kestu {

// The VAT rates as the host names them.
class TTaxValues {
 public:
  // The register's number for the rate, from 1; 0 for a rate that it does not know.
  std::int32_t GetTaxNumber(std::string_view rate) const;

 private:
  TStringsArray FRates =
      TAnsiStringHelper::Split("20,10,20/120,10/110,0,none,5,7,5/105,7/107,22,22/122", ',');
};

// What the register has said of one marking code.
struct TKMResult {
  std::string Guid;
  std::string MarkingCode;  // in hexadecimal
  bool Confirmed = false;
  std::int32_t ResultCode = 0;
  std::int32_t StatusInfo = 0;
  std::int32_t ProcessingResult = 0;
  std::int32_t HandleCode = 0;
  std::int32_t PlannedStatus = 0;
  std::int32_t RequestStatus = 0;
};

constexpr std::string_view DeviceOffMessage = "Устройство не включено";

// One connected register: its link, what is known of it, and the settings that it was connected with.
struct TDeviceDriver {
  // Throws when there is no link.
  TDevice& GetDevice();

  std::optional<TDevice> Device;
  TTaxValues TaxValues;
  std::map<std::string, TKMResult> KMResults;  // by TKMResult::MarkingCode
  TKMResult CurrentKM;                         // of the latest successful request
  std::int32_t LineLength = 0;                 // as of the latest receipt
  TRegData RegData;
  std::string FirmwareVersion;

  // Fixed: the link is always TCP, and the settings of these names are not read.
  std::int32_t InterfaceType = 0;
  std::int32_t PortNumber = 0;
  std::int32_t BaudRate = 115200;

  std::string IPAddress;
  std::int32_t IPPort = 0;
  std::int32_t TextInversion = 0;
  std::int32_t TextWeight = 0;
  std::int32_t TextHeight = 0;
  std::int32_t FontType = 0;
  std::int32_t FontUnderline = 0;
  std::int32_t TextAlign = 0;
  std::int32_t BarcodeWeight = 0;
  std::int32_t BarcodeHeight = 0;
  std::int32_t QrErrorCorrection = 0;
  std::int32_t QrDotSize = 0;
  std::int32_t QrTextPosition = 0;
  bool LogEnabled = false;
  bool ExtLogEnabled = false;
  std::int32_t TimeZone = 0;
};

}  // namespace kestu
