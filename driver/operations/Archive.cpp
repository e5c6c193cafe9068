// Reading a fiscal document back from the register.
#include <algorithm>

#include <fmt/format.h>

#include "driver/CommandText.h"
#include "driver/Dates.h"
#include "driver/Hex.h"
#include "driver/uDriver.h"
#include "platform/Windows1251.h"

namespace kestu {
namespace {

constexpr std::string_view ArchiveErrorMessage = "Ошибка при получении XML документа по номеру";
constexpr std::int32_t PieceSize = 512;
constexpr std::string_view PieceSizeInHex = "0200";

// Far beyond any shift report. Without it a register could keep the host reading, and growing, for hours.
constexpr std::int32_t MaxDocumentSize = 1 << 20;

}  // namespace

std::string TDriver::ReadArchiveDocument(std::string_view number) {
  const TElementReader place = CheckAnswer(
      Execute(fmt::format("<GET DOC='X:{}'/>", EscapeAttributeValue(number))), ArchiveErrorMessage);
  std::string offset = place.Text("OFFSET");
  std::int32_t remaining = place.Integer("LENGTH", -1);
  if (remaining > MaxDocumentSize) throw Exception(ProtocolErrorMessage);

  std::string bytes;
  // At least once, even for a length that is missing or not positive.
  do {
    const std::int32_t size = std::min(remaining, PieceSize);
    remaining -= size;
    const std::string read = CommandText(NewXmlElement("READ", {{"LENGTH", size}, {"OFFSET", offset}}));
    bytes += HexToStr(CheckAnswer(Execute(read), ArchiveErrorMessage).Content());
    if (std::ssize(bytes) > MaxDocumentSize) throw Exception(ProtocolErrorMessage);
    offset = AddHex(offset, PieceSizeInHex);
  } while (remaining != 0);
  return bytes;
}

std::string TDriver::GetDocumentDateTime(std::string_view number) {
  const auto document = TElementReader::Parse(Windows1251ToUtf8(ReadArchiveDocument(number)), "DocXML");
  return DocDateTimeToIso(document.Child("T1012").Required("Не найден тег 1012").Content());
}

}  // namespace kestu
