// The registration data: read from the register, reported to the host.
#include "driver/Dates.h"
#include "driver/uDriver.h"

namespace kestu {
namespace {

// A text of the record and its name in the answer or in the output.
struct TRegField {
  // Names an attribute or element of the register's answer in the three tables for reading, and an
  // attribute of the host's output in ReportedTexts.
  std::string_view Name;
  // A pointer to a member, so one loop can fill or read whichever text a row names. A new text
  // then needs a row in a table and no new code in the loops.
  std::string TRegData::*Text;
};

// Read whether or not the register has been registered, because GetDataKKT reports some of these
// before registration too.
constexpr TRegField FactoryAttributes[] = {
    {"BASE", &TRegData::Base},   {"T1013", &TRegData::T1013}, {"T1041", &TRegData::T1041},
    {"T1188", &TRegData::T1188}, {"T1189", &TRegData::T1189}, {"T1190", &TRegData::T1190},
    {"T1209", &TRegData::T1209},
};

// These are attributes of the answer's root and are read only from a registered device.
constexpr TRegField RegistrationAttributes[] = {
    {"FD", &TRegData::Fd},       {"DATE", &TRegData::Date},   {"TIME", &TRegData::Time},
    {"T1037", &TRegData::T1037}, {"T1018", &TRegData::T1018}, {"T1062", &TRegData::T1062},
    {"T1017", &TRegData::T1017}, {"T1036", &TRegData::T1036},
};

// The register gives these as child elements, so the text comes from the element's content. A row
// moved between this table and the one above would be looked for in the wrong place.
constexpr TRegField RegistrationElements[] = {
    {"T1048", &TRegData::T1048}, {"T1009", &TRegData::T1009}, {"T1187", &TRegData::T1187},
    {"T1060", &TRegData::T1060}, {"T1117", &TRegData::T1117}, {"T1046", &TRegData::T1046},
};

// Each is reported only when it is not empty.
constexpr TRegField ReportedTexts[] = {
    {"CompanyName", &TRegData::T1048},
    {"SaleAddress", &TRegData::T1009},
    {"SaleLocation", &TRegData::T1187},
    {"FNSURL", &TRegData::T1060},
    {"SenderEmail", &TRegData::T1117},
    {"OFDCompany", &TRegData::T1046},
    {"INN", &TRegData::T1018},
    {"TaxationSystems", &TRegData::T1062},
    {"AutomaticNumber", &TRegData::T1036},
    {"OFDCompanyINN", &TRegData::T1017},
};

// Serves as the fallback when a version text is not a number, so an empty text is reported as
// "1.2".
constexpr std::int32_t LatestFFDVersion = 4;

// A number outside 1 to 4 gives an empty name, not the fallback: "3" is reported as "1.1" and "7"
// as an empty text. A new version needs a case here as well as a new LatestFFDVersion.
std::string_view FFDVersionName(std::int32_t code) {
  switch (code) {
    case 1: return "1.0";
    case 2: return "1.0.5";
    case 3: return "1.1";
    case 4: return "1.2";
    default: return "";
  }
}

// Adds to the element that GetDataKKT has begun, and is called only for a registered device, since
// most of what it reports is read only then.
void ReportRegistration(TXmlNode& parameters, const TRegData& data) {
  SetXmlAttributes(parameters, {
                                   {"DocumentNumber", data.Reg},
                                   {"KKTNumber", data.T1037},
                                   {"PermissiveMarking", true},
                                   {"DateTime", JoinDateTime(data.Date, data.Time)},
                               });
  // The same TRegData texts are reported here under the host's names: T1018, for one, leaves as
  // INN.
  for (const auto& [name, text] : ReportedTexts) {
    if (!(data.*text).empty()) SetXmlAttribute(parameters, name, data.*text);
  }
  // Unlike the texts above, the flags are written even when they are false, so the host finds each
  // of them in the report of a registered device.
  SetXmlAttributes(parameters, {
                                   {"IsEncrypted", data.Has(ModeEncrypted)},
                                   {"IsOffline", data.Has(ModeOffline)},
                                   {"IsService", data.Has(ModeService)},
                                   {"BSOSing", data.Has(ModeBso)},
                                   {"IsOnline", data.Has(ModeOnline)},
                                   {"IsCateringServices", data.Has(ModeCatering)},
                                   {"IsWholesaleTrade", data.Has(ModeWholesale)},
                                   {"IsExcisable", data.Has(ExtModeExcisable)},
                                   {"IsGambling", data.Has(ExtModeGambling)},
                                   {"IsLottery", data.Has(ExtModeLottery)},
                                   {"IsAutomaticPrinter", data.Has(ExtModeAutomaticPrinter)},
                                   {"IsMarking", data.Has(ExtModeMarking)},
                                   {"IsPawnshop", data.Has(ExtModePawnshop)},
                                   {"IsAssurance", data.Has(ExtModeAssurance)},
                                   {"IsVendingMachine", data.Has(ExtModeVending)},
                               });
}

}  // namespace

// Builds a fresh record from one answer and returns it. It does not touch the stored RegData, so
// the caller decides when the new data takes effect.
TRegData TDriver::GetRegData() {
  const TElementReader answer =
      CheckAnswer(Execute("<GET REG='?'/>"), "Не найден корневой узел XML в ответе ККТ");
  TRegData data;
  // The three numbers are filled in before IsRegistered is asked about the record. A missing one
  // counts as 0.
  data.Mode = answer.Integer("MODE", 0);
  data.ExtMode = answer.Integer("ExtMODE", 0);
  data.Reg = answer.Integer("REG", 0);
  for (const auto& [name, text] : FactoryAttributes) data.*text = answer.Text(name);
  // For a device that is not registered, the texts of the next two tables stay empty, and code
  // that uses them has to allow for that.
  if (data.IsRegistered()) {
    for (const auto& [name, text] : RegistrationAttributes) data.*text = answer.Text(name);
    for (const auto& [name, text] : RegistrationElements) data.*text = answer.Child(name).Content();
  }
  return data;
}

// Answers from the stored registration data and sends no command here, so the report is as recent
// as the last refresh of RegData.
void TDriver::GetDataKKT(TXmlDocument& output) {
  const TRegData& data = Current().RegData;
  TXmlNode& parameters = output.AppendChild(NewXmlElement(
      "Parameters", {
                        {"Fiscal", data.IsRegistered()},
                        {"FFDVersionFN", FFDVersionName(VarToIntDef(data.T1190, LatestFFDVersion))},
                        {"FFDVersionKKT", FFDVersionName(VarToIntDef(data.T1189, LatestFFDVersion))},
                        {"KKTSerialNumber", data.T1013},
                        {"FNSerialNumber", data.T1041},
                        {"IsAutomatic", data.Has(ModeAutomatic)},
                        {"FirmwareVersion", Current().FirmwareVersion},
                    }));
  // Without registration the element ends with the attributes above.
  if (data.IsRegistered()) ReportRegistration(parameters, data);
}

}  // namespace kestu
