// A driver's settings: how they are registered, described to the host and set by it.
#include "addin/Common.Log.h"
#include "addin/XmlRoutines.h"
#include "framework/uCommonDriver.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace kestu {

void TCommonDriver::RegisterSettings() {
  AddProperty("ЛогВключен", LogEnabledSetting, /*readOnly=*/false, false);
}

void TCommonDriver::AddProperty(std::string_view russian, std::string_view english, bool readOnly,
                                TVariant value) {
  try {
    TExtNativeComponent::AddProperty(russian, english, readOnly, std::move(value));
  } catch (const Exception& refusal) {
    Log::Write(ClassName(), refusal.what(), mtDebug);
  }
}

void TCommonDriver::ApplyParameters(const TXmlDocument& settings) {
  const TXmlNode* root = FindChildNode(settings.ChildNodes, "Parameters");
  if (root == nullptr) throw Exception(BadXmlStructureMessage);
  for (const TXmlNode& node : root->ChildNodes) {
    if (!SameAsciiText(node.Name, "Parameter")) continue;
    const std::string name = GetXmlAttribute(&node, "Name").AsString();
    if (!name.empty()) ApplyParameter(name, GetXmlAttribute(&node, "Value"));
  }
}

void TCommonDriver::ApplyParameter(const std::string& name, const TVariant& value) {
  try {
    SetPropertyValue(name, value);
  } catch (const EPropertyNotFound&) {
    AddProperty(name, "", /*readOnly=*/false, value);
    SetPropertyValue(name, value);  // throws when the registration was refused
  }
  // At once, so that the connect which follows is logged even if it fails.
  if (PropertyIndexOf(name) == PropertyIndexOf(LogEnabledSetting)) SetLogEnabled(value.AsBoolean());
}

TVariant TCommonDriver::GetPropertyAsVariant(std::string_view name) {
  try {
    return GetPropertyValueByName(name);
  } catch (const EPropertyNotFound& failure) {
    SetLastError(failure.what());
    return {};
  }
}

std::string TCommonDriver::GetParametersXml() {
  const auto description = FindResource("Parameters");
  if (!description) throw Exception("Не найден файл ресурсов с описанием входных параметров");
  return XmlToText(ParseXmlText(*description));
}

}  // namespace kestu
