/*
 * Gives TDevice one interface over two transports by passing each call to whichever of Socket and
 * Comm is present. The constructor makes the socket and CreateSerial the serial port; nothing here
 * swaps them later. Writing with WriteString or WriteBytes starts an exchange, and WriteMore
 * continues it.
 */
#include "driver/uPortManager.h"

#include <algorithm>

#include "platform/Exception.h"

namespace kestu {

TPortManager::TPortManager(std::string host, int port, TSocketKind socketKind)
    : Socket(std::make_unique<TSocketManager>(socketKind)) {
  Socket->Host = std::move(host);
  Socket->Port = port;
}

TPortManager TPortManager::CreateSerial(int port, int baudIndex, std::uint8_t dataBits, int stopBits,
                                        int parity) {
  // The private constructor leaves both pointers null, so Comm has to be made before anything else
  // is called on the manager.
  TPortManager manager;
  manager.Comm = std::make_unique<TComm>();
  manager.Comm->Port = port;
  manager.Comm->BaudIndex = baudIndex;
  manager.Comm->DataBits = dataBits;
  manager.Comm->StopBitsIndex = stopBits;
  manager.Comm->ParityIndex = parity;
  return manager;
}

void TPortManager::Open() {
  if (Socket) return Socket->Open();
  try {
    Comm->Open();
  } catch (...) {
    // Puts the serial failure's own text after a general prefix; socket errors pass through
    // unchanged.
    throw Exception("Ошибка открытия порта. " + GetExceptionMessage());
  }
}

void TPortManager::Close() {
  if (Socket) return Socket->Close();
  Comm->Close();
}

bool TPortManager::Connected() {
  return Socket ? Socket->IsAlive() : Comm->IsOpen();
}

void TPortManager::Purge() {
  if (Comm) Comm->Purge();
}

void TPortManager::ClearInput() {
  if (Comm) return Comm->Purge();
  Socket->ReadBytes(Milliseconds(500));
}

void TPortManager::WriteString(std::string_view bytes) {
  if (Socket) return Socket->WriteString(bytes);
  // Leftovers of an earlier exchange are dropped here, so the next read starts with the reply to
  // these bytes.
  Comm->Purge();
  Comm->WriteString(bytes);
}

void TPortManager::WriteBytes(const TBytes& bytes) {
  if (Socket) return Socket->WriteBytes(bytes);
  Comm->Purge();
  Comm->WriteBytes(bytes);
}

void TPortManager::WriteMore(std::string_view bytes) {
  if (Socket) return Socket->WriteMore(bytes);
  Comm->WriteString(bytes);
}

std::string TPortManager::ReadString(int count, Milliseconds timeout) {
  if (count <= 0) return Socket ? Socket->ReadAll(timeout) : Comm->ReadAll(DefaultTimeout);
  const auto size = static_cast<std::size_t>(count);
  return Socket ? Socket->ReadCount(size, timeout) : Comm->ReadCount(size, DefaultTimeout);
}

TBytes TPortManager::ReadBytes(int count, Milliseconds timeout) {
  // A negative count such as WholeAnswer becomes 0 before the cast, which would otherwise turn -1
  // into the largest size_t.
  const auto size = static_cast<std::size_t>(std::max(count, 0));
  if (Comm) return Comm->ReadBytes(size, DefaultTimeout);
  return size > 0 ? RawStringToBytes(Socket->ReadCount(size, timeout)) : Socket->ReadBytes(timeout);
}

}  // namespace kestu
