// The failure texts that several files of the driver share.
#pragma once

#include <string_view>

#include "framework/uEquipmentErrors.h"

namespace kestu {

constexpr std::string_view BadAnswerMessage = "Ошибка при получении ответа от ККТ";
constexpr std::string_view NoRootNodeMessage = "Некорректные входные параметры XML. Не найден корневой узел";
constexpr std::string_view ProtocolErrorMessage = "Ошибка протокола обмена";
constexpr std::string_view TooFewBytesMessage =
    "Количество запрошенных для чтения данных превышает размер данных в буфере";

[[noreturn]] inline void ThrowParameterMismatch() {
  throw Exception(GetErrorDescription(s_err_parametermismatch));
}

}  // namespace kestu
