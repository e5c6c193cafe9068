#pragma once

#include <stdexcept>
#include <string>

namespace kestu {

// A failure whose UTF-8 message is fit to show to the host's user.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit Exception(std::string_view message) : std::runtime_error(std::string(message)) {}
};

// A value that cannot be read as the kind wanted.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// The message of the failure being handled; empty outside a catch block.
std::string GetExceptionMessage();

// The system's description of an errno value, the same in every locale.
std::string SystemErrorText(int error);

}  // namespace kestu
