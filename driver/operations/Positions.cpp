// One fiscal position of a receipt: its marking code, its item and its discount line.
#include <algorithm>

#include <fmt/format.h>

#include "driver/Hex.h"
#include "driver/Money.h"
#include "driver/TextLine.h"
#include "driver/operations/Documents.h"
#include "driver/uDriver.h"
#include "platform/Base64.h"
#include "platform/Text.h"
#include "platform/Unicode.h"

namespace kestu {
namespace {

// "(12) 3, 4-5" becomes "+123;+45".
std::string NormalizePhoneList(std::string_view phones) {
  // The filter drops a plus that the host wrote, and each number gets one back: "+7 12" becomes
  // "+712", not "++712".
  std::string list;
  for (const std::string& phone : TAnsiStringHelper::Split(phones, ',')) {
    list += list.empty() ? "+" : ";+";
    std::ranges::copy_if(phone, std::back_inserter(list), IsDigit);
  }
  return list;
}

constexpr TTagSource AgentTags[] = {
    {"T1044", "AgentOperation"},
    {"T1073", "AgentPhone", NormalizePhoneList},
    {"T1074", "PaymentProcessorPhone", NormalizePhoneList},
    {"T1075", "AcquirerOperatorPhone", NormalizePhoneList},
    {"T1026", "AcquirerOperatorName"},
    {"T1005", "AcquirerOperatorAddress"},
    {"T1016", "AcquirerOperatorINN"},
};

// VendorINN is not among these, because it goes directly into the item as T1226, outside the T1224
// group.
constexpr TTagSource VendorTags[] = {{"T1225", "VendorName"}, {"T1171", "VendorPhone", NormalizePhoneList}};

// The cut is made in the decoded bytes, before they become hex: Skip 8 and Take 23 keep the bytes
// 8 to 30. A code shorter than that yields what is left, and one of 8 bytes or fewer yields
// nothing, without an exception.
template <std::size_t Skip, std::size_t Take>
std::string DecodedBytesToHex(std::string_view base64) {
  return StrToHex(DecodeBase64(base64).erase(0, Skip).substr(0, Take));
}

// Takes the text as it stands, with no base64 to decode, and counts characters rather than bytes,
// so that a character of several bytes is not split.
template <std::size_t Take>
std::string CharactersToHex(std::string_view text) {
  return StrToHex(Utf8Prefix(text, Take));
}

// In order of precedence: an item carries only one.
constexpr TTagSource ProductCodes[] = {
    {"T1300", "NotIdentified", DecodedBytesToHex<0, 32>},
    {"T1301", "EAN8", Base64ToHex},
    {"T1302", "EAN13", Base64ToHex},
    {"T1303", "ITF14", Base64ToHex},
    {"T1304", "GS1.0", Base64ToHex},
    {"T1305", "GS1.M", Base64ToHex},
    {"T1306", "KMK", Base64ToHex},
    {"T1307", "MI"},
    {"T1308", "EGAIS20", DecodedBytesToHex<8, 23>},
    {"T1309", "EGAIS30", CharactersToHex<14>},
    {"T1320", "F1", Base64ToHex},
    {"T1321", "F2", Base64ToHex},
    {"T1322", "F3", Base64ToHex},
    {"T1323", "F4", Base64ToHex},
    {"T1324", "F5", Base64ToHex},
    {"T1325", "F6", Base64ToHex},
};

// Answers whether the position has a code of this kind.
bool AddProductCodeValue(TXmlNode& item, const TElementReader& codes, const TTagSource& kind) {
  const std::string code = codes.Text(kind.Attribute);
  if (code.empty()) return false;
  // The name of the attribute tells the kind: an EAN13 goes out as a KM with T1302.
  item.AppendChild(NewXmlElement("KM", {{kind.Tag, kind.ValueOf(code)}}));
  return true;
}

// Stops at the first kind found: when EAN13 and GS1.M are both given, T1302 is sent and T1305 is
// not.
void AddProductCode(TXmlNode& item, const TElementReader& codes) {
  for (const TTagSource& kind : ProductCodes) {
    if (AddProductCodeValue(item, codes, kind)) return;
  }
}

void SetIfGiven(TXmlNode& item, std::string_view tag, const std::string& text) {
  if (!text.empty()) SetXmlAttribute(item, tag, text);
}

// Read before anything of the position is sent, since any of them may be refused.
struct TFigures {
  // Quantity stays a fraction, while the three sums below are in hundredths: a price of 12.50 is
  // held and sent as 1250.
  double Quantity;
  std::int64_t Price;
  std::int64_t Total;
  std::int32_t Excise;
};

TFigures ReadFigures(const TElementReader& position) {
  return {.Quantity = position.StrictFloat("Quantity", 0),
          .Price = ToHundredths(position.StrictAmount("PriceWithDiscount")),
          .Total = ToHundredths(position.StrictAmount("AmountWithDiscount")),
          .Excise = ToHundredths32(position.StrictAmount("ExciseAmount"))};
}

// Only builds the element and sends nothing. The figures come in ready, since AddFiscalPosition
// has to read them before its first command.
TXmlNode ItemElement(const TElementReader& position, std::int32_t taxNumber, const TFigures& figures) {
  TXmlNode item = NewXmlElement("ADD", {
                                           {"ITEM", figures.Quantity},
                                           {"TAX", taxNumber},
                                           {"UNIT", position.Integer("MeasureOfQuantity", 0)},
                                           {"PRICE", figures.Price},
                                           {"TOTAL", figures.Total},
                                           {"TYPE", position.Integer("CalculationSubject", -1)},
                                           {"MODE", position.Integer("PaymentMethod", 0)},
                                       });
  // An excise of zero is left out, not sent as 0.
  if (figures.Excise > 0) SetXmlAttribute(item, "T1229", figures.Excise);
  SetIfGiven(item, "T1230", position.Text("CountryOfOrigin"));
  SetIfGiven(item, "T1231", position.Text("CustomsDeclaration"));

  AddFractionalQuantity(item, position);
  AddTextElement(item, "NAME", position.Text("Name"));
  AddTextElement(item, "T1191", position.Text("AdditionalAttribute"));
  // An agent of 0 is a real value and is sent. The default of -1 stands for none and leaves T1222
  // out.
  if (const std::int32_t agent = position.Integer("CalculationAgent", -1); agent >= 0) {
    AddTextElement(item, "T1222", fmt::to_string(agent));
  }
  // No test for a missing AgentData is needed: its attributes read as empty, and AddTagGroup then
  // appends nothing. The same goes for the vendor and the industry attribute.
  AddTagGroup(item, "T1223", position.Child("AgentData"), AgentTags);
  const TElementReader vendor = position.Child("VendorData");
  AddTagGroup(item, "T1224", vendor, VendorTags);
  AddTextElement(item, "T1226", vendor.Text("VendorINN"));
  AddTagGroup(item, "T1260", position.Child("IndustryAttribute"), IndustryTags);
  return item;
}

// Both signs are needed: an ITF14 code and the industry attribute's value. With only one of them
// the position takes the usual path through ConfirmedCodeCommand.
bool IsServedInCatering(const TElementReader& position) {
  return !position.Child("GoodCodeData").Text("ITF14").empty() &&
         SameAsciiText(position.Child("IndustryAttribute").Text("AttributeValue"), "mode=horeca");
}

// Throws unless the host has requested the code and confirmed it.
std::string ConfirmedCodeCommand(const TDeviceDriver& instance, const std::string& markingCode) {
  const auto requested = instance.KMResults.find(Base64ToHex(markingCode));
  if (requested == instance.KMResults.end()) throw Exception("Код маркировки не был проверен " + markingCode);
  const TKMResult& result = requested->second;
  if (!result.Confirmed) {
    throw Exception("Код маркировки не был подтвержден на этапе проверки " + markingCode);
  }
  // Status and code come from the stored result, so SET repeats what RequestKM sent, whatever the
  // position itself says.
  return fmt::format("<DO Mark='SET' ST='{}'><KM>{}</KM></DO>", result.PlannedStatus, result.MarkingCode);
}

// A positive amount is a discount, a negative one a surcharge. The word stands at the left and the
// amount at the right, so on a narrow line the word is cut and the amount stays whole. The form
// has the six digits that TextForm would give with every setting at 0.
std::string DiscountCommand(TCurrency discount, std::int32_t lineLength) {
  const std::string_view word = discount.TenThousandths > 0 ? "СКИДКА" : "НАЦЕНКА";
  return TextLineCommand("000000", JustifyLine(word, PrintedAmountText(discount), lineLength));
}

}  // namespace

// The commands go out in order: the marking code, the item, then the discount line. The tax rate
// and the figures are read ahead of them all, so a position refused for one of these has added
// nothing to the receipt.
void TDriver::AddFiscalPosition(TOperationType operationType, const TElementReader& position,
                                bool groupingPositions) {
  const TDeviceDriver& instance = Current();
  // No valid rate has the number 0; it stands for a VATRate that the register's table doesn't
  // hold.
  const std::int32_t taxNumber = instance.TaxValues.GetTaxNumber(position.Text("VATRate"));
  if (taxNumber == 0) {
    throw EquException(s_err_fr_taxvalueoutofrange, GetErrorDescription(s_err_fr_taxvalueoutofrange), "");
  }
  const TFigures figures = ReadFigures(position);

  const std::string markingCode = position.Text("MarkingCode");
  // Judged by the decoded bytes, so a MarkingCode that decodes to nothing counts as unmarked.
  const bool marked = !DecodeBase64(markingCode).empty();
  const bool catering = marked && IsServedInCatering(position);
  // A catering position is verified here and now, so it needs no earlier request. Any other marked
  // one must have been requested and confirmed, except in the offline mode, where that is not
  // looked at and no SET is sent.
  if (catering) {
    VerifyPositionMarkingCode(operationType, position);
  } else if (marked && !instance.RegData.Has(ModeOffline)) {
    Execute(ConfirmedCodeCommand(instance, markingCode));
  }

  TXmlNode item = ItemElement(position, taxNumber, figures);
  // For catering, VerifyPositionMarkingCode has already sent the code, so the item doesn't repeat
  // it.
  if (!catering) AddProductCode(item, position.Child("GoodCodeData"));
  Execute(CommandText(std::move(item)));

  // This is a printed line and no more: PRICE and TOTAL are taken from the amounts with the
  // discount already in them. Grouped positions go without the line.
  const TCurrency discount = position.Amount("DiscountAmount");
  if (!groupingPositions && discount.TenThousandths != 0) {
    Execute(DiscountCommand(discount, instance.LineLength));
  }
}

}  // namespace kestu
