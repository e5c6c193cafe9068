#pragma once

#include <string>
#include <string_view>

namespace kestu {

// Decodes the standard alphabet leniently and never fails: padding may be missing or stand in the
// middle, and characters outside the alphabet are skipped.
std::string DecodeBase64(std::string_view text);

}  // namespace kestu
