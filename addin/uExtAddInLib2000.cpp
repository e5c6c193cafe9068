#include "addin/uExtAddInLib2000.h"

#include <algorithm>

#include "addin/Common.Log.h"
#include "addin/DeviceLogSwitches.h"
#include "platform/Text.h"

namespace kestu {
namespace {

void SwitchLogByDevice(const VarArrayData& params) {
  if (params.size() < 2 || !params[0].IsText()) return;
  const std::string id = params[0].AsString();
  if (IsGuidText(id)) Log::SetLevel(DeviceLogSwitches::IsEnabled(id) ? llDebug : llNone);
}

std::string ParamsText(const VarArrayData& params) {
  std::string text = "Params: [";
  for (const TVariant& param : params) {
    if (&param != params.data()) text += "; ";
    text += StripLineBreaks(param.DisplayText());
  }
  return text + ']';
}

void LogCallParams(const std::string& name, const VarArrayData& params) {
  SwitchLogByDevice(params);
  if (Log::Accepts(mtDebug)) Log::Write(">> " + name, ParamsText(params), mtDebug);
}

void LogCallResult(const std::string& name, const TVariant& result, const VarArrayData& params) {
  SwitchLogByDevice(params);
  if (!Log::Accepts(mtDebug)) return;
  const std::string resultText = result.Is<bool>() ? "Result=" + result.AsString() : "";
  Log::Write("<< " + name, resultText + "; " + ParamsText(params), mtDebug);
}

}  // namespace

bool TExtNativeComponent::CallAsFunc(std::int32_t number, _tVariant* result, _tVariant* params,
                                     std::int32_t count) {
  return RunFunctionCall(number, "Function ", [&] {
    VarArrayData values = ReadParams(params, count);
    const std::string name = GetMethodNameByAlias(number, EnglishAlias);
    LogCallParams(name, values);
    const TVariant answer = InvokeMethod(number, values);
    WriteResult(answer, result);
    LogCallResult(name, answer, values);
    WriteParams(values, params);
  });
}

bool IsGuidText(std::string_view text) {
  constexpr std::string_view Shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  const auto fits = [](char c, char shape) { return shape == 'x' ? IsHexDigit(c) : c == shape; };
  return std::search(text.begin(), text.end(), Shape.begin(), Shape.end(), fits) != text.end();
}

}  // namespace kestu
