// How TCustomNativeComponent calls a method for the host and reports a failure.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "addin/AddInLib2000.h"
#include "addin/HostMemory.h"
#include "addin/HostValues.h"

namespace kestu {

bool TCustomNativeComponent::CallAsFunc(std::int32_t number, _tVariant* result, _tVariant* params,
                                        std::int32_t count) {
  return RunFunctionCall(number, "AddInLib.Function ", [&] {
    VarArrayData values = ReadParams(params, count);
    WriteResult(InvokeMethod(number, values), result);
    WriteParams(values, params);
  });
}

bool TCustomNativeComponent::CallAsProc(std::int32_t number, _tVariant* params, std::int32_t count) {
  try {
    VarArrayData values = ReadParams(params, count);
    InvokeMethod(number, values);
    WriteParams(values, params);
    return true;
  } catch (...) {
    ReportError(MethodNameOrEmpty(number, RussianAlias), GetExceptionMessage(), ProcedureFailedStatus);
    return false;
  }
}

bool TCustomNativeComponent::RunFunctionCall(std::int32_t number, std::string_view prefix,
                                             const std::function<void()>& steps) {
  try {
    StorePropertyValue(LastErrorProperty, "");
    steps();
    return true;
  } catch (...) {
    const std::string message = GetExceptionMessage();
    StorePropertyValue(LastErrorProperty,
                       fmt::format("{}{} - {}", prefix, MethodNameOrEmpty(number, EnglishAlias), message));
    ReportError("", message, FunctionFailedStatus);
    return false;
  }
}

VarArrayData TCustomNativeComponent::ReadParams(const _tVariant* params, std::int32_t count) {
  if (params == nullptr || count <= 0) return {};
  VarArrayData values(static_cast<std::size_t>(count));
  std::ranges::transform(std::span(params, values.size()), values.begin(), HostVariantToVariant);
  return values;
}

TVariant TCustomNativeComponent::InvokeMethod(std::int32_t number, TParams params) {
  if (number >= FirstExtensionNumber) return CallMethodExt(number - FirstExtensionNumber, params);
  const TMethod& method = GetMethodRecord(number);
  if (std::ssize(params) < method.ParamCount) {
    throw Exception(
        fmt::format("Недостаточно параметров: передано {}, требуется {}", params.size(), method.ParamCount));
  }
  const TObjectMethod handler = method.Handler;  // a copy: the handler may change the table
  return handler(params);
}

void TCustomNativeComponent::WriteResult(const TVariant& value, _tVariant* result) const {
  if (result != nullptr) VariantToHostVariant(FMemoryManager, value, *result);
}

void TCustomNativeComponent::WriteParams(std::span<const TVariant> values, _tVariant* params) const {
  for (const TVariant& value : values) VariantToHostVariant(FMemoryManager, value, *params++);
}

void TCustomNativeComponent::ReportError(std::string_view source, std::string_view description,
                                         std::uint32_t status) const noexcept {
  constexpr std::int32_t FailureCode = 1006;
  if (FConnection == nullptr) return;
  try {
    const TLentHostText hostSource(FMemoryManager, source);
    const TLentHostText hostDescription(FMemoryManager, description);
    FConnection->Table->AddError(FConnection, FailureCode, hostSource.Get(), hostDescription.Get(), status);
  } catch (...) {
    // Without memory for its texts there is no report; the host still sees the call fail.
  }
}

}  // namespace kestu
