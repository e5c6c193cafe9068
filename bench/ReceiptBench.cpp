// What the driver adds to the unavoidable cost of a receipt, and whether it keeps anything of one.
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "tests/support/SampleCalls.h"
#include "tests/support/TempHome.h"

namespace {

using namespace standin;

// The built library, with the log off, connected to a server that answers from memory: first as a
// simulated register once answered a connect, then round and round as it answered one receipt.
class TTill {
 public:
  explicit TTill(int positions) : FReceipt(ToUtf16(SampleReceipt(positions))) {
    TSimulatedRegister ecr;
    ecr.Change([](TRegisterModel& model) { model.ShiftOpen = true; });
    FId = Connect(FDriver, ecr);
    FConnecting = ecr.TakeExchanges();
    Sell();
    FSelling = ecr.TakeExchanges();
    FDriver.Call("DisconnectEquipment", {FId});

    FServer.emplace([this](const std::string&, bool) { return NextReply(); });
    FId = Connect(FDriver, ecr, "<Parameter Name='IPPort' Value='" + std::to_string(FServer->Port()) + "'/>");
  }

  void Sell() {
    if (!TrySell()) throw std::runtime_error(FDriver.LastError());
  }

  // The register refuses a command in the middle of the receipt.
  void FailToSell() {
    FRefuseAt = FSelling.size() / 2;
    if (TrySell()) throw std::runtime_error("a refused receipt has succeeded");
  }

  // The floor: the same bytes to the same server, and nothing else.
  void Replay() const {
    const sockaddr_in address = LoopbackAddress(FServer->Port());
    std::array<char, 4096> answer{};
    for (const TExchange& exchange : FSelling) {
      const int link = socket(AF_INET, SOCK_STREAM, 0);
      if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          send(link, exchange.CommandBytes.data(), exchange.CommandBytes.size(), 0) < 0) {
        throw std::runtime_error("the replay has failed");
      }
      while (recv(link, answer.data(), answer.size(), 0) > 0) {
      }
      close(link);
    }
  }

 private:
  static constexpr std::size_t Never = SIZE_MAX;

  bool TrySell() { return FDriver.Call("ProcessCheck", {FId, false, FReceipt, ""}).Succeeded(); }

  TReply NextReply() {
    if (FConnectStep < FConnecting.size()) return {FConnecting[FConnectStep++].AnswerBytes};
    if (FSaleStep == FRefuseAt) {
      FSaleStep = 0;
      FRefuseAt = Never;
      return {"<ERROR No='403'/>"};
    }
    return {FSelling[std::exchange(FSaleStep, (FSaleStep + 1) % FSelling.size())].AnswerBytes};
  }

  const TLibrary FLibrary{DRIVER_LIBRARY};
  TAddIn FDriver{FLibrary, DriverName};
  const std::u16string FReceipt;
  std::string FId;
  std::vector<TExchange> FConnecting;
  std::vector<TExchange> FSelling;
  std::size_t FConnectStep = 0;
  std::size_t FSaleStep = 0;
  std::atomic<std::size_t> FRefuseAt = Never;
  std::optional<TLoopbackServer> FServer;
};

template <class Action>
double SecondsFor(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two are timed in turn, so that whatever else the machine is doing weighs on both.
void ReceiptAgainstFloor(benchmark::State& state) {
  TTill till(static_cast<int>(state.range(0)));
  double driver = 0;
  double floor = 0;
  for ([[maybe_unused]] const auto round : state) {
    floor += SecondsFor([&] { till.Replay(); });
    const double receipt = SecondsFor([&] { till.Sell(); });
    state.SetIterationTime(receipt);
    driver += receipt;
  }
  state.counters["floor_ms"] = benchmark::Counter(1000 * floor, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = driver / floor;
}
BENCHMARK(ReceiptAgainstFloor)
    ->Arg(100)
    ->Arg(5000)
    ->UseManualTime()
    ->MinTime(4)
    ->Repetitions(5)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

struct TFootprint {
  static TFootprint Now() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    const struct mallinfo2 heap = mallinfo2();
    const auto descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    return {pages * getpagesize() / 1024, static_cast<double>(heap.uordblks + heap.hblkhd) / 1024,
            static_cast<double>(descriptors)};
  }

  double ResidentKiB;
  double HeapKiB;
  double Descriptors;
};

// Every tenth receipt fails. The counters are the growth after the first thousand.
void TenThousandReceipts(benchmark::State& state) {
  TTill till(10);
  TFootprint warm{};
  int receipts = 0;
  for ([[maybe_unused]] const auto round : state) {
    if (++receipts % 10 == 0) {
      till.FailToSell();
    } else {
      till.Sell();
    }
    if (receipts == 1000) warm = TFootprint::Now();
  }
  const TFootprint end = TFootprint::Now();
  state.counters["resident_KiB"] = end.ResidentKiB - warm.ResidentKiB;
  state.counters["heap_KiB"] = end.HeapKiB - warm.HeapKiB;
  state.counters["descriptors"] = end.Descriptors - warm.Descriptors;
}
BENCHMARK(TenThousandReceipts)->Iterations(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const TTempHome home;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
