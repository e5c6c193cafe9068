#pragma once

#include <cstdint>
#include <string>

#include "framework/uCommonUtils.h"

namespace kestu {

// The bits of TRegData::Mode.
enum TModeBit {
  ModeEncrypted,
  ModeOffline,
  ModeAutomatic,
  ModeService,
  ModeBso,
  ModeOnline,
  ModeCatering,
  ModeWholesale,
};

// The bits of TRegData::ExtMode.
enum TExtModeBit {
  ExtModeExcisable,
  ExtModeGambling,
  ExtModeLottery,
  ExtModeAutomaticPrinter,
  ExtModeMarking,
  ExtModePawnshop,
  ExtModeAssurance,
  ExtModeVending,
};

// How a register is registered with the tax authority. A field is named for its tag in the fiscal format.
struct TRegData {
  bool IsRegistered() const { return Reg > 0; }
  bool Has(TModeBit bit) const { return IsBitSet(Mode, bit); }
  bool Has(TExtModeBit bit) const { return IsBitSet(ExtMode, bit); }

  std::int32_t Mode = 0;
  std::int32_t ExtMode = 0;
  std::int32_t Reg = 0;
  std::string Fd;
  std::string Date;
  std::string Time;
  std::string Base;
  std::string T1013;  // the register's serial number
  std::string T1188;  // its model version
  std::string T1189;  // its format version code
  std::string T1190;  // the fiscal drive's format version code
  std::string T1209;  // the format version number
  std::string T1037;  // the registration number
  std::string T1018;  // the user's tax number
  std::string T1017;  // the fiscal data operator's tax number
  std::string T1036;  // the automat number
  std::string T1062;  // the taxation systems
  std::string T1041;  // the fiscal drive's serial number
  std::string T1048;  // the user's name
  std::string T1009;  // the settlement address
  std::string T1187;  // the settlement place
  std::string T1046;  // the fiscal data operator's name
  std::string T1117;  // the sender's e-mail address
  std::string T1060;  // the tax authority's site
};

}  // namespace kestu
