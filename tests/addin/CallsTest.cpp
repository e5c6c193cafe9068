/*
 * Calls the probe library's methods through a test host and checks results, parameters, error
 * reports and the trace log. The Calls tests run on both the "Plain" and the "Traced" component.
 * The Tracing tests use "Traced" alone, in a temporary home, and read the log it leaves there. In
 * them the first parameter of a call can carry an id that switches the log on or off, so the order
 * of the calls decides what is logged.
 */
#include "tests/support/StandInHost.h"
#include "tests/support/Testing.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using TWay = TAddIn::TWay;

// Both forms of CallAsFunc, which differ only in the prefix of LastErrorDescription.
class Calls : public testing::TestWithParam<std::string> {
 protected:
  void ExpectFailure(const TCall& call, const std::string& method, const std::string& message) {
    EXPECT_FALSE(call.Completed);
    const std::string prefix = GetParam() == "Plain" ? "AddInLib.Function " : "Function ";
    EXPECT_EQ(Probe.GetProperty("LastErrorDescription"), TValue(prefix + method + " - " + message));
    // Emptying the list lets the next expectation demand exactly one report of its own.
    EXPECT_THAT(std::exchange(Probe.Connection.Reports, {}), ElementsAre(TReport{1006, "", message, 1000}));
  }

  TLibrary Library{PROBE_LIBRARY};
  TAddIn Probe{Library, GetParam()};
};
INSTANTIATE_TEST_SUITE_P(, Calls, testing::Values("Plain", "Traced"),
                         [](const auto& each) { return each.param; });

TEST_P(Calls, ValuesComeBackAsResultAndAsParameter) {
  // The integers 2147483647 and -2147483647 come back as 64-bit, those one nearer to zero as
  // 32-bit. A text ends at its first zero character. Moments become days counted from 30 December
  // 1899: 18:00 adds 0.75, second 60 of 23:59 rolls over to the next day, and before day zero the
  // time adds to the magnitude, so 06:00 on the 29th is -1.25.
  const std::pair<TValue, TValue> cases[] = {
      {{}, {}},
      {true, true},
      {false, false},
      {-2147483646, -2147483646},
      {2147483646, 2147483646},
      {2147483647, std::int64_t{2147483647}},
      {-2147483647, std::int64_t{-2147483647}},
      {0.1, 0.1},
      {"", ""},
      {"чек\r\n🙂", "чек\r\n🙂"},
      {std::string("до\0после", 15), "до"},
      {TBlob{{"\0\1\2\xFF", 4}}, TBlob{{"\0\1\2\xFF", 4}}},
      {TBlob{}, TBlob{}},
      {TMoment{2024, 2, 29, 18, 0, 0}, TDays{45351.75}},
      {TMoment{2024, 3, 1, 23, 59, 60}, TDays{45353}},
      {TMoment{1899, 12, 29, 6, 0, 0}, TDays{-1.25}},
  };
  for (const auto& [passed, returned] : cases) {
    const TCall call = Probe.Call("Echo", {passed});
    EXPECT_TRUE(call.Completed);
    EXPECT_EQ(call.Result, returned);
    EXPECT_THAT(call.Params, ElementsAre(returned));
  }
  EXPECT_EQ(Probe.Call("Long", {"-9000000000"}).Result, TValue(std::int64_t{-9000000000}));
  // The method sees a blob as one element longer than its bytes, here 5 for 4.
  EXPECT_EQ(Probe.Call("Size", {TBlob{"1234"}}).Result, TValue(5));
  EXPECT_EQ(Probe.Call("Extra", {}).Result, TValue(7));
}

TEST_P(Calls, ParametersAreInOutHoweverTheMethodIsCalled) {
  // The third parameter is one more than Swap exchanges, and an unpaired surrogate must come
  // through it unchanged.
  const std::u16string loneSurrogate(1, 0xD800);
  for (const TWay way : {TWay::Function, TWay::FunctionWithoutResult, TWay::Procedure}) {
    const TCall call = Probe.Call("Swap", {"а", 1, loneSurrogate}, way);
    EXPECT_TRUE(call.Completed);
    EXPECT_EQ(call.Params, (TValues{1, "а", loneSurrogate}));
  }
}

TEST_P(Calls, ABadCallFailsBeforeTheHandlerAndTouchesNoParameter) {
  const std::pair<TValues, const char*> cases[] = {
      {{"а", TBareType{2}}, "Неподдерживаемый тип данных"},
      {{"а", TBareType{9}}, "Неподдерживаемый тип данных"},
      {{"а", TMoment{2023, 2, 31, 10, 5, 0}}, "'2023-2-31 10:5:0.0' is not a valid date and time"},
      {{"а", TMoment{2023, 1, 1, -1, 0, 60}}, "'2023-1-1 ?:0:60.0' is not a valid date and time"},
      {{"а"}, "Недостаточно параметров: передано 1, требуется 2"},
  };
  for (const auto& [params, message] : cases) {
    const TCall call = Probe.Call("Swap", params);
    ExpectFailure(call, "Swap", message);
    EXPECT_EQ(call.Params, params);
  }
  EXPECT_EQ(Probe.GetProperty("Counter"), TValue(0));
}

TEST_P(Calls, FailuresAreReportedAndOnlyAFunctionCallClearsThem) {
  ExpectFailure(Probe.Call(500, {}), "", "Индекс за границами массива [500]");
  ExpectFailure(Probe.Call(-1, {}), "", "Индекс за границами массива [-1]");
  ExpectFailure(Probe.Call("Array", {}), "Array", "Неподдерживаемый тип массива.");
  ExpectFailure(Probe.Call("Fail", {}), "Fail", "не вышло");

  // Called as a procedure, the failing method is reported with other fields and leaves the
  // description alone, and so does a success; the function call at the end empties it.
  const auto description = Probe.GetProperty("LastErrorDescription");
  EXPECT_FALSE(Probe.Call("Fail", {}, TWay::Procedure).Completed);
  EXPECT_THAT(Probe.Connection.Reports, ElementsAre(TReport{1006, "Сбой", "не вышло", 1}));
  EXPECT_TRUE(Probe.Call("Echo", {1}, TWay::Procedure).Completed);
  EXPECT_EQ(Probe.GetProperty("LastErrorDescription"), description);

  Probe.Call("Echo", {1});
  EXPECT_EQ(Probe.GetProperty("LastErrorDescription"), TValue(""));
}

TEST_P(Calls, ARefusedAllocationFailsTheCallAndLeavesTheValueEmpty) {
  // The one granted allocation carries "б" into the first parameter. The next, for the blob moving
  // into the second, is refused, so that parameter ends up empty.
  Probe.Memory.RefuseAfter = 1;
  const TCall call = Probe.Call("Swap", {TBlob{"1"}, "б", "в"});
  ExpectFailure(call, "Swap", "Не удалось выделить память");
  EXPECT_EQ(call.Params, (TValues{"б", {}, "в"}));

  // Not even the report can be made: first its one text is refused, then its other.
  for (const int granted : {0, 1}) {
    Probe.Memory.RefuseAfter = granted;
    EXPECT_FALSE(Probe.Call("Fail", {}).Completed);
  }
}

class Tracing : public testing::Test {
 protected:
  Tracing() {
    Probe.Call("LogSwitch", {true, Logged});
    Probe.Call("LogSwitch", {false, Unlogged});
  }
  // The id registered with false switches the log off while Probe and Library still exist.
  ~Tracing() override { Probe.Call("Swap", {Unlogged, 0}); }

  const std::string Logged = "0A1B2C3D-0000-4000-8000-00000000000F";
  const std::string Unlogged = "11111111-0000-4000-8000-000000000000";
  // Declared before Library and Probe, so the home is set up before the library is loaded and
  // destroyed after it.
  const TTempHome TestHome;
  const fs::path Folder = TestHome.Path / ".kestu.id.data/probe";
  TLibrary Library{PROBE_LIBRARY};
  TAddIn Probe{Library, "Traced"};
};

TEST_F(Tracing, ShowsEachFunctionCallBeforeAndAfter) {
  Probe.Call("Swap", {Logged, "две\r\nстроки"}, TWay::FunctionWithoutResult);
  Probe.Call("Echo", {4007, 2.5, false, TBlob{"12"}, TMoment{2024, 5, 17, 9, 3, 41}, {}});
  Probe.Call("Echo", {1}, TWay::Procedure);
  Probe.Call("Fail", {});

  const std::string values = "Params: [4007; 2.5; False; <array of 3>; 2024-05-17T09:03:41; ]\n";
  // Line breaks are dropped from logged values, the procedure call to Echo leaves no line, and
  // Fail has no closing line because it does not complete.
  EXPECT_EQ(ReadLog(Folder), StartBanner("libprobe.so") + "TIME\tDEBUG\t>> Swap: \tParams: [" + Logged +
                                 "; двестроки]\n" +
                                 "TIME\tDEBUG\t<< Swap: \tResult=True; Params: [двестроки; " + Logged +
                                 "]\n" + "TIME\tDEBUG\t>> Echo: \t" + values + "TIME\tDEBUG\t<< Echo: \t; " +
                                 values + "TIME\tDEBUG\t>> Fail: \tParams: []\n");
}

TEST_F(Tracing, TheFirstOfSeveralParametersSwitchesTheLog) {
  // None of these three may switch the log on: a lone parameter, a procedure call, and an id
  // passed as a blob.
  Probe.Call("Echo", {Logged});
  Probe.Call("Echo", {Logged, 0}, TWay::Procedure);
  Probe.Call("Echo", {TBlob{Logged}, 0});
  EXPECT_THAT(FileNames(TestHome.Path), testing::IsEmpty()) << "with the log off no file is touched";

  // Logged in braces or in lower case counts as another id and switches the log off. The id one
  // digit short is no switch at all, so its call is still logged and is the last before the
  // banner.
  for (const std::string& id : {Unlogged, "{" + Logged + "}", {"0a1b2c3d-0000-4000-8000-00000000000f"}}) {
    Probe.Call("Echo", {Logged, 0});
    Probe.Call("Echo", {"0A1B2C3D-0000-4000-8000-00000000000", 0});
    Probe.Call("Echo", {id, 0});
    EXPECT_THAT(ReadLog(Folder), testing::EndsWith("-00000000000; 0]\n" + StopBanner)) << id;
  }
}

TEST_F(Tracing, ALogThatCannotBeWrittenFailsTheCall) {
  // A plain file in the folder's place makes it impossible to create the log there.
  WriteFile(Folder);
  EXPECT_FALSE(Probe.Call("Swap", {Logged, 0}).Completed);
  EXPECT_EQ(Probe.GetProperty("Counter"), TValue(0));
  EXPECT_TRUE(Probe.Call("Swap", {Unlogged, 0}).Completed);
}

}  // namespace
}  // namespace standin
