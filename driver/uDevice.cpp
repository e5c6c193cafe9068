/*
 * Carries one XML command to a register and brings back its reply. Execute runs the steps in
 * order: it renews a socket connection, Send encodes the command and cuts it into pieces, Receive
 * reads the reply and strips its framing, and ThrowIfRefused turns an error number into an
 * exception. Answer is filled before that last step, so a refusal can still be read there after
 * the throw.
 */
#include "driver/uDevice.h"

#include <fmt/format.h>

#include "addin/Common.Log.h"
#include "driver/ElementReader.h"
#include "driver/Messages.h"
#include "platform/Text.h"
#include "platform/Windows1251.h"

namespace kestu {
namespace {

constexpr char ETX = 0x03;
constexpr char ETB = 0x17;
constexpr std::size_t MaxBlockSize = 536;
// Leaves one byte of a full block for the ETB, so a piece with its mark is exactly 536 bytes.
constexpr std::size_t PieceSize = MaxBlockSize - 1;

// A serial answer ends with ETX and the XOR of all that went before.
std::string_view WithoutSerialTrailer(std::string_view frame) {
  // The checksum covers the ETX too. For a body of the single byte 0x41 the frame is 41 03 42,
  // since 0x41 ^ 0x03 = 0x42, and 0x41 alone is returned.
  const std::string_view checked = frame.substr(0, frame.size() - 1);
  if (XorLrc(checked) != static_cast<std::uint8_t>(frame.back()) || !checked.ends_with(ETX)) {
    throw Exception(ProtocolErrorMessage);
  }
  return checked.substr(0, checked.size() - 1);
}

std::string_view WithoutTrailingEtb(std::string_view frame) {
  return frame.ends_with(ETB) ? frame.substr(0, frame.size() - 1) : frame;
}

// Spares the parser the successful answers, most of which nobody reads. One that is cut short counts too,
// since the register has done the work.
bool IsPlainSuccess(std::string_view answer) {
  return ContainsAsciiText(answer, "<ok") && !ContainsAsciiText(answer, "<error");
}

std::string RefusalDetails(const TElementReader& error) {
  std::string details;
  if (const std::string tag = error.Text("TAG"); !tag.empty()) {
    details += fmt::format("Некорректный тэг {}.", tag);
  }
  if (const std::string driveError = error.Text("FSE"); !driveError.empty()) {
    details += fmt::format("Ошибка ФН: {}.", driveError);
  }
  if (const std::string parameter = error.Text("PAR"); !parameter.empty()) {
    details += fmt::format("Некорректный идентификатор параметра команды: {}.", parameter);
  }
  return details;
}

void ThrowIfRefused(std::string_view answer) {
  if (IsPlainSuccess(answer)) return;
  const auto error = TElementReader::Parse(answer, "ERROR");
  // A missing number falls back to -1 and, like 0, does not count as a refusal.
  const std::int32_t number = error.Integer("No", -1);
  if (number <= 0) return;
  const std::string details = RefusalDetails(error);
  throw Exception(TDevice::ErrorText(number) + (details.empty() ? "" : "." + details));
}

}  // namespace

TDevice::TDevice(const std::string& host, int port, int port2) : Port(host, port, skTcp) {
  if (port2 > 0) Port2.emplace(host, port2, skTcp);
}

void TDevice::Open() {
  Port.Open();
  if (Port2) Port2->Open();
}

void TDevice::Close() {
  Port.Close();
  if (Port2) Port2->Close();
}

void TDevice::Execute(std::string_view command, Milliseconds timeout) {
  // A new connection keeps late bytes of an earlier exchange from being read as the reply to this
  // command.
  if (Port.Kind() == pkSocket) {
    Port.Close();
    Port.Open();
  }
  Send(command);
  Answer.clear();  // stays so when the read fails
  Answer = Receive(timeout);
  ThrowIfRefused(Answer);
}

void TDevice::Send(std::string_view command) {
  const std::string bytes = Utf8ToWindows1251(command);
  std::string_view rest = bytes;
  const auto isFirst = [&] { return rest.size() == bytes.size(); };
  // Of 1100 bytes, two pieces carry 535 bytes and an ETB each, and the last carries 30 without
  // one. A command of 536 bytes still goes whole. The loop stops at 535 or fewer, so the closing
  // piece is not empty.
  if (rest.size() > MaxBlockSize) {
    // The register buffers a long command until a piece arrives without ETB.
    for (; rest.size() > PieceSize; rest.remove_prefix(PieceSize)) {
      SendPiece(std::string(rest.substr(0, PieceSize)) + ETB, isFirst());
    }
  }
  SendPiece(rest, isFirst());
}

void TDevice::SendPiece(std::string_view piece, bool isFirst) {
  // Logged before the write, so the trace shows the piece even when sending fails.
  WriteLog(">> ", piece, /*isError=*/false);
  if (isFirst) return Port.WriteString(piece);
  Port.WriteMore(piece);
}

std::string TDevice::Receive(Milliseconds timeout) {
  const std::string frame = Port.ReadString(TPortManager::WholeAnswer, timeout);
  WriteLog("<< ", frame, /*isError=*/false);
  // The framing comes off before the conversion because the checksum was made over the raw
  // Windows-1251 bytes.
  return Windows1251ToUtf8(Port.Kind() == pkSerial ? WithoutSerialTrailer(frame) : WithoutTrailingEtb(frame));
}

void TDevice::WriteLog(std::string_view direction, std::string_view bytes, bool isError) const {
  const TMsgType type = isError ? mtError : mtDebug;
  if (ExtLog && Log::Accepts(type)) {
    Log::Write("TDevice", std::string(direction) + Windows1251ToUtf8(bytes), type);
  }
}

std::uint8_t XorLrc(std::string_view bytes) {
  if (bytes.empty()) throw Exception("Пустая команда");
  std::uint8_t lrc = 0;
  for (const char byte : bytes) lrc ^= static_cast<std::uint8_t>(byte);
  return lrc;
}

}  // namespace kestu
