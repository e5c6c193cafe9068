#include "platform/Exception.h"

#include <cstring>

namespace kestu {

std::string GetExceptionMessage() {
  if (!std::current_exception()) return {};
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "Неизвестная ошибка";
  }
}

std::string SystemErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? text : "Unknown error " + std::to_string(error);
}

}  // namespace kestu
