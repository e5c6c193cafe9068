// What is printed without being fiscal: text lines, barcodes, text documents and copies.
#include <fmt/format.h>

#include "driver/CommandText.h"
#include "driver/Tags.h"
#include "driver/TextLine.h"
#include "driver/uDriver.h"
#include "platform/Base64.h"
#include "platform/Text.h"

namespace kestu {
namespace {

// Pairs the name that the host uses for a barcode with the number that goes out as BAR.
struct TBarcodeKind {
  std::string_view Type;
  std::int32_t Bar;
};

constexpr TBarcodeKind LinearBarcodes[] = {{"EAN8", 3}, {"EAN13", 2}, {"CODE39", 4}};
// Kept apart from the linear ones because its X and Y come from other settings and it has an ALIGN
// besides.
constexpr TBarcodeKind QrCode = {"QR", 9};

// The place of a digit says which setting it is, so the order matters: a weight of 1 with the rest
// at 0 gives "010000". A setting of two digits would shift all those after it.
std::string TextForm(const TDeviceDriver& settings) {
  return fmt::format("{}{}{}{}{}{}", settings.TextInversion, settings.TextWeight, settings.TextHeight,
                     settings.FontType, settings.FontUnderline, settings.TextAlign);
}

// A type that is not known goes out without attributes, for the register to judge.
TXmlNode BarcodeElement(std::string_view type, const TDeviceDriver& settings) {
  for (const TBarcodeKind& kind : LinearBarcodes) {
    if (SameAsciiText(type, kind.Type)) {
      return NewXmlElement("ADD",
                           {{"BAR", kind.Bar}, {"X", settings.BarcodeWeight}, {"Y", settings.BarcodeHeight}});
    }
  }
  if (!SameAsciiText(type, QrCode.Type)) return NewXmlElement("ADD");
  return NewXmlElement("ADD", {{"BAR", QrCode.Bar},
                               {"X", settings.QrErrorCorrection},
                               {"Y", settings.QrDotSize},
                               {"ALIGN", settings.QrTextPosition}});
}

std::string BarcodeCommand(const TElementReader& barcode, const TDeviceDriver& settings) {
  TXmlNode command = BarcodeElement(barcode.Text("Type"), settings);
  // The decoded value is sent, not the base64. VAL is there even when the value is empty.
  command.AppendChild(NewTextElement("VAL", DecodeBase64(barcode.Text("ValueBase64"))));
  return CommandText(std::move(command));
}

}  // namespace

// A node of any other name is passed over without an error, and the rest of the document is still
// printed.
void TDriver::PrintTextOrBarcode(const TXmlNode& node) {
  if (SameAsciiText(node.Name, "TextString")) {
    Execute(TextLineCommand(TextForm(Current()), TElementReader(node).Text("Text")));
  } else if (SameAsciiText(node.Name, "Barcode")) {
    Execute(BarcodeCommand(node, Current()));
  }
}

void TDriver::PrintTextDocument(const TXmlDocument& input) {
  const TElementReader positions =
      TElementReader(input, "Document").Child("Positions").Required("Некорректные входные параметры XML");
  // Comes after the input has been checked, so a document without Positions throws before an open
  // one is cancelled.
  CancelOpenDocument();
  Execute("<DO CHECK='TXT'/>");
  for (const TXmlNode& node : positions.Children()) PrintTextOrBarcode(node);
  Execute("<Do CHECK='CLOSE'/>");  // "Do" is deliberate: see docs/architecture.md on the wire
  PrintLastDocument();
}

std::int64_t TDriver::GetLineLength() {
  return GetPrinterLineLength();
}

void TDriver::PrintCheckCopy(const std::string& checkNumber) {
  // Has to come first: PrintLastDocument is given no number, so this command is what names the
  // document wanted.
  Execute(fmt::format("<GET DOC='{}'/>", EscapeAttributeValue(checkNumber)));
  PrintLastDocument();
}

}  // namespace kestu
