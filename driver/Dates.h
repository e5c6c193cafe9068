// The forms that dates take between the host and the register.
#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Of "yyyy-mm-dd".
constexpr std::size_t IsoDateLength = 10;

struct TNowStrings {
  std::string Date;  // yyyy-mm-dd
  std::string Time;  // hh:nn:ss
};

// One reading of the local clock.
TNowStrings GetNowStrings();

// The register's "yyyy-mm-dd" and "hh:nn" as the host's date and time. Neither is examined.
std::string JoinDateTime(std::string_view date, std::string_view time);

// A fiscal document's "dd.mm.yy hh:nn" as the host's date and time. Throws when it is too short.
std::string DocDateTimeToIso(std::string_view text);

// "dd?mm?yyyy", whatever the separators, as "dd.mm.yyyy". Throws for any other text.
std::string DateToDots(std::string_view text);

}  // namespace kestu
