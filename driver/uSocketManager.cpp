/*
 * Wraps a blocking TCP or UDP socket and turns its error state into exceptions. Open sets
 * Connected, and reads and writes check that flag before they touch the socket. A first write may
 * reconnect and start over, while WriteMore may not, as the peer would lose the earlier pieces.
 */
#include "driver/uSocketManager.h"

#include "driver/Messages.h"

namespace kestu {
namespace {

constexpr int MaxSendAttempts = 5;
constexpr std::size_t ReadChunkSize = 128;

std::unique_ptr<TBlockSocket> NewSocket(TSocketKind kind) {
  if (kind == skUdp) return std::make_unique<TUDPBlockSocket>();
  return std::make_unique<TTCPBlockSocket>();
}

}  // namespace

TSocketManager::TSocketManager(TSocketKind kind) : Sock(NewSocket(kind)) {}

void TSocketManager::Open() {
  // A failed connect also resets the flag, so later reads and writes are refused until an Open
  // succeeds.
  Connected = Sock->Connect(Host, Port, ConnectionTimeout);
  if (!Connected) throw Exception(ErrorText());
}

void TSocketManager::Close() {
  Sock->Close();
  Connected = false;
}

void TSocketManager::Reconnect() {
  Close();
  Open();
}

void TSocketManager::CheckConnection() const {
  if (!Connected) throw Exception("Ошибка команды CheckConnection .Соединение не установлено");
}

bool TSocketManager::IsAlive() {
  Sock->CanWrite(Milliseconds::zero());
  return Sock->LastError == 0;
}

void TSocketManager::WriteString(std::string_view bytes) {
  CheckConnection();
  // Up to five sends with four reconnects between them, each send starting again from the first
  // byte. A reconnect that fails throws from Open and ends the attempts early.
  for (int attempt = 1; !Sock->SendBuffer(bytes, Timeout); ++attempt) {
    if (attempt == MaxSendAttempts) throw Exception(ErrorText());
    Reconnect();
  }
}

void TSocketManager::WriteBytes(const TBytes& bytes) {
  WriteString(BytesToRawString(bytes, bytes.size()));
}

void TSocketManager::WriteMore(std::string_view bytes) {
  CheckConnection();
  if (!Sock->SendBuffer(bytes, Timeout)) throw Exception(ErrorText());
}

std::string TSocketManager::ReadAll(Milliseconds timeout) {
  CheckConnection();
  std::string answer;
  // The time-out applies to each chunk, not to the whole answer, so a peer that keeps sending can
  // hold the loop for longer.
  while (true) {
    // An error ends the answer as a close does: a register may reset the connection once it has spoken.
    const std::string chunk = Sock->RecvBuffer(ReadChunkSize, OrDefault(timeout));
    if (chunk.empty()) break;
    // Tested before appending, so the answer cannot outgrow the limit. Closing drops whatever is
    // still on its way.
    if (answer.size() + chunk.size() > MaxAnswerSize) {
      Close();
      throw Exception(ProtocolErrorMessage);
    }
    answer += chunk;
  }
  if (answer.empty()) throw Exception("Нет данных для чтения");
  return answer;
}

std::string TSocketManager::ReadCount(std::size_t count, Milliseconds timeout) {
  AwaitBytes(count, timeout);
  std::string bytes = Sock->RecvBuffer(count, OrDefault(timeout));
  if (bytes.empty()) throw Exception("Ошибка. Получено 0 байт");
  return bytes;
}

TBytes TSocketManager::ReadBytes(Milliseconds timeout) {
  // If 300 bytes are waiting, AwaitBytes(1) returns 300 and ReadCount then asks for those 300.
  return RawStringToBytes(ReadCount(AwaitBytes(1, timeout), timeout));
}

// The number of bytes waiting, which is at least `count`.
std::size_t TSocketManager::AwaitBytes(std::size_t count, Milliseconds timeout) {
  CheckConnection();
  const std::size_t waiting = Sock->WaitForData(count, OrDefault(timeout));
  if (Sock->LastError != 0) throw Exception(ErrorText());
  // For a count of 10, 0 waiting bytes give the time-out message, 4 give TooFewBytesMessage, and
  // 10 or more pass.
  if (waiting < count) throw Exception(waiting == 0 ? "Превышен таймаут чтения сокета" : TooFewBytesMessage);
  return waiting;
}

}  // namespace kestu
