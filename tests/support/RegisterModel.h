#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace standin {

// What a cash register remembers, and how it answers. Its clock stands at 17 May 2024, 10:30.
struct TRegisterModel {
  enum class TDocument { None, Text, Receipt, Correction };

  struct TCounter {
    std::int64_t Count = 0;
    std::int64_t Total = 0;
  };
  using TCounters = std::array<TCounter, 4>;  // by operation type

  // Carries out one command and gives the answer; both are UTF-8.
  std::string Execute(std::string_view text);

  std::string Firmware = "1.2.10";
  int Registrations = 1;
  int Mode = 0;
  int ExtMode = 16;  // works with marked goods
  std::string Address = "Москва, Тверская, 1";
  std::string Place = "Булочная";

  bool ShiftOpen = false;
  int ShiftNumber = 11;
  int ChecksInShift = 0;
  int LastDocument = 100;
  std::string Cashier;
  std::int64_t Cash = 0;
  TCounters Checks{};
  TCounters Corrections{};

  TDocument Document = TDocument::None;
  std::size_t OperationType = 1;
  std::int64_t DocumentTotal = 0;
  std::int64_t DocumentCash = 0;

  std::map<int, std::string> Archive;  // in Windows-1251, by document number
  int SelectedDocument = 0;
};

}  // namespace standin
