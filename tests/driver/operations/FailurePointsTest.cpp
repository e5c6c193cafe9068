// Fails each command of each method in turn, and each allocation that it asks of the host.
#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

using testing::Combine;
using testing::ValuesIn;

struct TFault {
  std::string Name;
  TReply Reply;
  std::string Message;  // how the last error begins
};

const TFault Faults[] = {
    {"Refusal", {"<ERROR No='403'/>"}, "Отказ ФН"},
    {"Close", {""}, "Нет данных для чтения"},
    {"Reset", {"", TReply::TManner::Reset}, "Нет данных для чтения"},
    {"CutRefusal", {"<ERROR No='40"}, "In 'stream:' (line 1 pos 1): "},
};

class TSampleTest : public TShopTest {
 protected:
  // Every attempt finds a document left open, so that its cancelling is a failure point too.
  TValues Prepare(const TSampleCall& sample) {
    Ecr.Change([](TRegisterModel& model) {
      model = {};
      model.Document = TRegisterModel::TDocument::Text;
    });
    return sample.Prepare(Ecr, Id);
  }

  // Finds the register as the failure left it, but for the shift, which that may have opened or closed.
  void ExpectRetrySucceeds(const TSampleCall& sample) {
    EXPECT_TRUE(Driver.Call(sample.Method, sample.Prepare(Ecr, Id)).Succeeded()) << Driver.LastError();
    Ecr.TakeCommands();
  }

  // The commands since the last look, with the moment taken out of the one that sets the clock.
  TTexts TakeCommands() {
    TTexts commands = Ecr.TakeCommands();
    for (std::string& command : commands) {
      if (command.starts_with("<SET DATE=")) command = "clock";
    }
    return commands;
  }
};

// What the register must see when `failing` fails: nothing twice and nothing more, with these exceptions.
struct TOutcome {
  TTexts Commands;
  bool Succeeds = false;
};

TOutcome OutcomeOf(const TSampleCall& sample, TTexts commands, std::size_t failing) {
  const auto failed = commands.begin() + static_cast<std::ptrdiff_t>(failing);
  if (*failed == "clock" && sample.Method == "OpenShift") return {commands, true};
  if (*failed == "<PRINT/>") {
    commands.insert(failed, "<PRINT/>");
    return {commands, true};
  }
  commands.resize(failing + 1);
  if (sample.Method == "RequestKM") commands.emplace_back("<DO Mark='RESET'/>");
  return {commands, false};
}

class FailingRegister : public TSampleTest,
                        public testing::WithParamInterface<std::tuple<TSampleCall, TFault>> {};

TEST_P(FailingRegister, AtEachCommand) {
  const auto& [sample, fault] = GetParam();
  ASSERT_TRUE(Driver.Call(sample.Method, Prepare(sample)).Succeeded()) << Driver.LastError();
  const TTexts commands = TakeCommands();
  ASSERT_FALSE(commands.empty());

  for (std::size_t failing = 0; failing < commands.size(); ++failing) {
    SCOPED_TRACE(commands[failing]);
    const TOutcome expected = OutcomeOf(sample, commands, failing);
    const TValues params = Prepare(sample);
    Driver.Call("DoAdditionalAction", {"to replace the last error"});
    std::deque<std::optional<TReply>> script(failing);
    script.emplace_back(fault.Reply);
    Ecr.Script(script);

    const TCall call = Driver.Call(sample.Method, params);
    EXPECT_TRUE(call.Completed);
    EXPECT_EQ(call.Result, TValue(expected.Succeeds));
    EXPECT_EQ(TakeCommands(), expected.Commands);
    if (expected.Succeeds) continue;
    EXPECT_THAT(Driver.LastError(), testing::StartsWith(fault.Message));
    EXPECT_EQ(call.Params, params);
    ExpectRetrySucceeds(sample);
  }
}
INSTANTIATE_TEST_SUITE_P(, FailingRegister, Combine(ValuesIn(SampleCalls()), ValuesIn(Faults)),
                         [](const auto& each) {
                           return std::get<TSampleCall>(each.param).Name + '_' +
                                  std::get<TFault>(each.param).Name;
                         });

class RefusingHost : public TSampleTest {};

// The stand-in host throws when a call leaks.
TEST_F(RefusingHost, AtEachAllocation) {
  for (const TSampleCall& sample : SampleCalls()) {
    for (int granted = 0;; ++granted) {
      SCOPED_TRACE(fmt::format("{} after {} allocations", sample.Name, granted));
      Driver.Memory.RefuseAfter = granted;
      const TCall call = Driver.Call(sample.Method, Prepare(sample));
      const bool refused = !std::exchange(Driver.Memory.RefuseAfter, {}).has_value();
      ASSERT_EQ(call.Completed, !refused);
      ASSERT_TRUE(refused || granted > 0);
      if (!refused) break;
      EXPECT_EQ(std::exchange(Driver.Connection.Reports, {}).size(), 1);
      ExpectRetrySucceeds(sample);
    }
  }
}

}  // namespace
}  // namespace standin
