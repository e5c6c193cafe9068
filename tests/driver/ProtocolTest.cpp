/*
 * Checks the exchange between a device and a simulated register on the network: how a command is
 * encoded and divided, and which answers count as failures. The fixture points one device at one
 * register. FailureFor scripts an answer, runs a fixed command and returns the failure text, or
 * "no failure", after which Device.Answer holds what was received. The tests of the second port
 * and of the error texts stand apart from this path.
 */
#include "driver/uDevice.h"
#include "tests/support/SimulatedRegister.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

using namespace standin;

class Protocol : public testing::Test {
 protected:
  std::string FailureFor(std::string_view answer) {
    // The empty beginning matches whatever command comes.
    Ecr.AnswerWith("", answer);
    return FailureOf([this] { Device.Execute("<PRINT/>"); });
  }

  // Must be declared before Device, whose initialiser asks it for the port.
  TSimulatedRegister Ecr;
  TDevice Device{"127.0.0.1", Ecr.Port(), 0};
};

TEST_F(Protocol, ALongCommandGoesInPiecesThatEndWithEtb) {
  // Each case gives the length in bytes after encoding and the places of the ETB bytes in the
  // resulting stream. A whole command of 536 bytes goes undivided, yet a remainder of 536 is
  // split: 1071 bytes become 535, ETB, 535, ETB and 1, which puts the second ETB at 535 + 1 + 535
  // = 1071.
  const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
      {536, {}}, {537, {535}}, {1070, {535}}, {1071, {535, 1071}}};
  for (const auto& [length, etbPlaces] : cases) {
    std::string command = "<SET A='";
    std::string bytes = command;
    // Я becomes the single byte 0xDF and ₽ disappears, so the length is counted in encoded bytes,
    // not in UTF-8. The 3 leaves room for the closing characters.
    for (; bytes.size() < length - 3; bytes += '\xDF') command += "Я₽";
    bytes += "'/>";
    for (const std::size_t place : etbPlaces) bytes.insert(place, 1, '\x17');

    Device.Execute(command + "'/>");
    const auto exchanges = Ecr.TakeExchanges();
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges[0].CommandBytes, bytes) << length;
  }
}

TEST_F(Protocol, TheAnswerIsKeptInUtf8LessOneEtb) {
  FailureFor("<OK A='Ёж'/>\x17");
  EXPECT_EQ(Device.Answer, "<OK A='Ёж'/>");
  FailureFor("<OK/>\x17\x17");
  EXPECT_EQ(Device.Answer, "<OK/>\x17");
  EXPECT_EQ(FailureFor(""), "Нет данных для чтения");
  // An empty answer also clears Answer, so the one before it cannot be taken for the new one.
  EXPECT_EQ(Device.Answer, "");
}

TEST_F(Protocol, OnlyAnErrorWithAPositiveNumberFails) {
  EXPECT_EQ(FailureFor("<ERROR No='21'/>"), "Ошибка ФН: смена закрыта");
  EXPECT_EQ(
      FailureFor("<?xml version='1.0' encoding='windows-1251'?><ERROR PAR='Я' No='22' FSE='2' TAG='1008'/>"),
      "Ошибка ФН: имеется незакрытый документ.Некорректный тэг 1008.Ошибка ФН: 2."
      "Некорректный идентификатор параметра команды: Я.");
  // Only a root element ERROR, in capitals and with a number above zero, is a failure. The
  // unfinished OK passes as well, so an answer that begins like this is not parsed here.
  for (const char* answer : {"<ERROR No='0' TAG='1'/>", "<ERROR/>", "<ERROR No='x'/>", "<error No='21'/>",
                             "<OK><ERROR No='21'/></OK>", "<OK A='not parsed", "<ok><", "<NO/>"}) {
    EXPECT_EQ(FailureFor(answer), "no failure") << answer;
  }
}

TEST_F(Protocol, ARefusalThatBreaksOffAnywhereIsNoSuccess) {
  EXPECT_THAT(FailureFor("<?xml version='1.0'?>\r\n<ERR"), testing::StartsWith("In 'stream:'"));
  const std::string refusal = "<ERROR No='21'/>";
  // Tries every proper beginning of the refusal, from "<" up to the text without its last ">".
  // Each must fail in the parser, since a cut-off refusal could otherwise pass for success.
  for (std::size_t length = 1; length < refusal.size(); ++length) {
    EXPECT_THAT(FailureFor(refusal.substr(0, length)), testing::StartsWith("In 'stream:'")) << length;
  }
}

TEST_F(Protocol, WhatIsNoAnswerAtAllIsNoSuccess) {
  // A lone ETB is stripped and leaves nothing, yet it fails in the parser and not as absent data.
  for (const char* answer : {"\x17", "\r\n", "<O", "HTTP/1.1 400 Bad Request\r\n\r\n<html></html>"}) {
    EXPECT_THAT(FailureFor(answer), testing::StartsWith("In 'stream:'")) << answer;
  }
}

TEST_F(Protocol, TheSecondPortIsOnlyOpenedAndClosed) {
  TSimulatedRegister second;
  TDevice device("127.0.0.1", Ecr.Port(), second.Port());
  device.Open();
  device.Execute("<PRINT/>");
  device.Close();
  // Gives the second register one real command. The empty exchange before it is the connection
  // that the other device made and closed.
  TDevice("127.0.0.1", second.Port(), 0).Execute("<SET/>");
  const auto exchanges = second.TakeExchanges();
  ASSERT_EQ(exchanges.size(), 2);
  EXPECT_EQ(exchanges[0].CommandBytes, "");
}

TEST(DeviceErrorTexts, StayAsUsersKnowThem) {
  const std::pair<int, const char*> cases[] = {
      {1, "Неизвестная операция"},
      {71, "Ошибка ФН: Не удалось получить запрос на проверку кода маркировки"},
      {95, "Устройство печати занято…"},
      {600, "Ошибка RTC при выдаче команды \"Прочитать дату/время\""},
      {601, "Ошибка RTC при выдаче ком"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(TDevice::ErrorText(code), text);
  for (const int code : {-5, 0, 9, 85, 406, 602}) EXPECT_EQ(TDevice::ErrorText(code), "Неизвестная ошибка");

  // The FNV-1a hash of the agreed texts, a line each, pins them all without a second copy of the table.
  int known = 0;
  std::uint64_t hash = 0xCBF29CE484222325;
  for (int code = 1; code <= 601; ++code) {
    const std::string text = TDevice::ErrorText(code);
    if (text != "Неизвестная ошибка") ++known;
    // Unknown codes are hashed too, so a text that moves to another code changes the result even
    // though the count stays 190. Without the cast, bytes above 127 would be sign-extended where
    // char is signed and give another hash.
    for (const char c : text + '\n') hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  }
  EXPECT_EQ(known, 190);
  EXPECT_EQ(hash, 0xC9341E89446ECE64);
}

}  // namespace
}  // namespace kestu
