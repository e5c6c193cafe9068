#include <future>

#include "tests/support/SampleCalls.h"
#include "tests/support/Testing.h"

namespace standin {
namespace {

constexpr int Rounds = 10;

void RunTill(const TLibrary& library) {
  TSimulatedRegister ecr;
  ecr.Change([](TRegisterModel& model) { model.ShiftOpen = true; });
  for (int round = 0; round < Rounds; ++round) {
    EXPECT_EQ(library.ClassNames(), DriverName);
    TAddIn driver(library, DriverName);
    const std::string id =
        Connect(driver, ecr,
                "<Parameter Name='LogEnabled' Value='true'/><Parameter Name='ExtLogEnabled' Value='true'/>");
    EXPECT_TRUE(driver.Call("GetDescription", {""}).Succeeded());
    EXPECT_TRUE(driver.Call("ProcessCheck", {id, false, SampleReceipt(3), ""}).Succeeded());
    EXPECT_TRUE(driver.Call("DisconnectEquipment", {id}).Succeeded());
    // A call on a device that is gone switches the log off under the other threads.
    EXPECT_FALSE(driver.Call("GetDataKKT", {id, ""}).Succeeded());
  }
  EXPECT_EQ(ecr.Model().Cash, Rounds * 15000);
}

TEST(Threads, EightComponentsSellAtOnceIntoOneLog) {
  const TLibrary library(DRIVER_LIBRARY);
  std::vector<std::future<void>> tills(8);
  for (auto& till : tills) till = std::async(std::launch::async, RunTill, std::cref(library));
  for (auto& till : tills) till.get();

  // The log is whole periods of whole lines: nothing is torn, and nothing lies between two periods.
  const std::string log = ReadLog(Home() / ".kestu.id.data/logs" / DriverName);
  const std::string banner = StartBanner("libfr_kestu1c8x4n.so");
  std::string_view rest = log;
  ASSERT_FALSE(rest.empty());
  while (!rest.empty()) {
    ASSERT_TRUE(rest.starts_with(banner)) << rest.substr(0, 200);
    rest.remove_prefix(banner.size());
    while (rest.starts_with("TIME\t")) rest.remove_prefix(rest.find('\n') + 1);
    ASSERT_TRUE(rest.starts_with(StopBanner)) << rest.substr(0, 200);
    rest.remove_prefix(StopBanner.size());
  }
}

}  // namespace
}  // namespace standin
