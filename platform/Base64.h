#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Decodes the standard alphabet leniently and never fails: padding may be missing, characters outside
// the alphabet are skipped, and the data ends at the first "=".
std::string DecodeBase64(std::string_view text);

}  // namespace kestu
