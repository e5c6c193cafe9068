#pragma once

#include <string_view>

#include "platform/Exception.h"

namespace kestu {

class EArgumentException : public Exception {
 public:
  using Exception::Exception;
};

class EPathTooLongException : public Exception {
 public:
  using Exception::Exception;
};

constexpr std::string_view InvalidCharsInPath = "Invalid characters in path";
constexpr std::string_view InvalidCharsInFileName = "Invalid characters in file name";
constexpr std::string_view InvalidCharsInSearchPattern = "Invalid characters in search pattern";
constexpr std::string_view PathTooLong = "The specified path is too long";

}  // namespace kestu
