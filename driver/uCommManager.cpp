/*
 * Drives a serial port for the exchange with the register: opens it from table indexes, writes raw
 * bytes, and reads either a given number of bytes or all that arrive until the line falls silent.
 * Reads and writes first check that the port is open. Failures of the port go through Fail, which
 * stores the code in Serial.LastError and throws its text, so the last error can still be asked
 * for after the exception.
 */
#include "driver/uCommManager.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "driver/Messages.h"

namespace kestu {
namespace {

// Settings hold a position in this table, not a speed, so inserting or reordering entries would
// change the meaning of BaudIndex.
constexpr std::array BaudRates = {110,   300,   600,   1200,  2400,  4800,  9600,
                                  14400, 19200, 38400, 56000, 57600, 115200};
constexpr std::array Parities = {'N', 'O', 'E', 'M', 'S'};
constexpr std::array StopBitCodes = {TStopBits::One, TStopBits::OneAndAHalf, TStopBits::Two};

// The transport's own codes, kept as the port's last error beside the system's.
constexpr int FirstOwnError = 100000;
// The own codes lie above FirstOwnError, which is how ErrorText tells them from system codes. A
// new one needs its own case there, or its text will be empty.
constexpr int PortClosed = 100001;
constexpr int TooFewBytes = 100002;
constexpr int ReadTimedOut = 100003;

// Gives a null pointer for an index outside the table, negative ones included, so Open can test
// all three settings before it uses any.
template <class Table>
auto* EntryAt(const Table& table, int index) {
  return index >= 0 && index < std::ssize(table) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Gives 6 for 9600 and 12 for 115200, but also 12 for a speed that is not in the table.
int TComm::BaudIndexOf(int baudRate) {
  // The last entry is not searched: it is the answer when nothing else is.
  return static_cast<int>(std::find(BaudRates.begin(), BaudRates.end() - 1, baudRate) - BaudRates.begin());
}

void TComm::Open() {
  const auto* baudRate = EntryAt(BaudRates, BaudIndex);
  const auto* parity = EntryAt(Parities, ParityIndex);
  const auto* stopBits = EntryAt(StopBitCodes, StopBitsIndex);
  // Fail throws, so the pointers are known to be good below, and wrong settings are refused before
  // the port is touched.
  if (baudRate == nullptr || parity == nullptr || stopBits == nullptr) Fail(EINVAL);

  if (!Serial.Connect(PathPrefix + std::to_string(Port))) Fail(Serial.LastError);
  // A port that refuses a setting may work all the same; the first exchange will tell.
  Serial.Config({static_cast<unsigned>(*baudRate), DataBits, *parity, *stopBits});
  Purge();
}

void TComm::CheckOpen() {
  if (!IsOpen()) Fail(PortClosed);
}

std::string TComm::ErrorText() const {
  switch (Serial.LastError) {
    case 0: return {};
    case PortClosed: return "Порт закрыт";
    case TooFewBytes: return std::string(TooFewBytesMessage);
    case ReadTimedOut: return "Превышен таймаут чтения порта";
    default: return Serial.LastError < FirstOwnError ? SystemErrorText(Serial.LastError) : "";
  }
}

// The code is stored first because ErrorText builds its text from Serial.LastError.
void TComm::Fail(int error) {
  Serial.LastError = error;
  throw Exception(ErrorText());
}

void TComm::WriteString(std::string_view bytes) {
  CheckOpen();
  if (!Serial.SendBuffer(bytes, Timeout)) Fail(Serial.LastError);
}

void TComm::WriteBytes(const TBytes& bytes) {
  WriteString(BytesToRawString(bytes, bytes.size()));
}

// May return fewer bytes than asked for when the time runs out; that is no error here, and each
// caller judges it for itself. A code left in LastError does throw.
std::size_t TComm::WaitForData(std::size_t count, Milliseconds timeout) {
  CheckOpen();
  const std::size_t waiting = Serial.WaitForData(count, timeout);
  if (Serial.LastError != 0) Fail(Serial.LastError);
  return waiting;
}

// Used when the length of the answer is unknown. The full timeout covers the wait for the first
// byte and the reading together.
std::string TComm::ReadAll(Milliseconds timeout) {
  const TDeadline deadline(OrDefault(timeout));
  std::size_t waiting = WaitForData(1, deadline.Remaining());
  if (waiting == 0) Fail(ReadTimedOut);

  std::string answer;
  do {
    // The bytes are already waiting, so no further time is allowed for them.
    answer += Serial.RecvBuffer(waiting, Milliseconds::zero());
    if (answer.size() > MaxAnswerSize) throw Exception(ProtocolErrorMessage);
    // The pause gives the sender time to go on. If nothing has come after it the answer is taken
    // as complete, and at the deadline whatever has been gathered is returned.
    std::this_thread::sleep_for(Delay);
    waiting = Serial.WaitingData();
  } while (waiting > 0 && !deadline.Passed());
  return answer;
}

std::string TComm::ReadCount(std::size_t count, Milliseconds timeout) {
  const std::size_t waiting = WaitForData(count, OrDefault(timeout));
  // Too few bytes are an error and are not read: of 10 expected, 4 give TooFewBytes and 0 gives
  // ReadTimedOut.
  if (waiting < count) Fail(waiting == 0 ? ReadTimedOut : TooFewBytes);
  return Serial.RecvBuffer(count, Milliseconds::zero());
}

// A count of 0 means an answer of unknown length, not an empty read.
TBytes TComm::ReadBytes(std::size_t count, Milliseconds timeout) {
  return RawStringToBytes(count > 0 ? ReadCount(count, timeout) : ReadAll(timeout));
}

std::uint8_t TComm::ReadByte(Milliseconds timeout) {
  // A count of 1 goes through ReadCount, which throws when no byte is waiting, so front is not
  // reached after a timeout.
  return ReadBytes(1, timeout).front();
}

}  // namespace kestu
