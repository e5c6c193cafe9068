#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ErrorCatalogue.h"
#include "platform/Exception.h"

namespace kestu {

// A failure that carries its catalogue number. The host gets only the message.
class EquException : public Exception {
 public:
  EquException(std::int32_t code, std::string_view message, std::string details)
      : Exception(message), Code(code), Details(std::move(details)) {}

  std::int32_t Code;
  std::string Details;
};

// The text to show for an error: `text` when there is one and the code is not 0, else the catalogue's,
// else `defaultText`, else that of s_err_unknown.
std::string GetErrorDescription(std::int32_t code, std::string_view text = {},
                                std::string_view defaultText = {});

// The catalogue number of an OPOS result code.
std::int32_t OposErrorToCode(std::int32_t code);

}  // namespace kestu
