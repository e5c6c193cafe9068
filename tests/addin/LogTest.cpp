/*
 * Checks the log's levels, file naming, rotation, clean-up and failures against files in a
 * temporary home. The log's settings are static and so shared by the tests: the fixture's
 * constructor sets folder and name, and its destructor sets the level to llNone, which ends an
 * open period before the folder goes. Large and old files are faked by setting sizes and times.
 */
#include <fmt/format.h>

#include "addin/Common.Log.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;
using namespace standin;

constexpr std::uintmax_t TenMiB = 10'485'760;

class LogFile : public testing::Test {
 protected:
  LogFile() {
    Log::SetLogDir(Folder);
    Log::SetLogPath("shop");
  }
  ~LogFile() override { Log::SetLevel(llNone); }

  // Makes that many empty files, the first being the oldest and the last in the alphabet.
  void AddOldFiles(int count) const {
    for (int i = 0; i < count; ++i) {
      // The first is old99.log, 100 hours old; with 25 files the last is old75.log, 76 hours old.
      const fs::path file = Folder / fmt::format("old{}.log", 99 - i);
      WriteFile(file);
      fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
    }
  }

  const TTempHome TestHome;
  const fs::path Folder = TestHome.Path / "logs";
  const std::string BaseName = Today("shop_%Y.%m.%d");
  const fs::path File = Folder / (BaseName + ".log");
  const std::string Banner = StartBanner("addin_tests");
};

TEST_F(LogFile, TheLevelFiltersLinesAndEachPeriodHasItsBanners) {
  // Leaving llNone opens a period with a banner and returning to it writes the closing one; going
  // from llError to llCommon, or setting llNone again, writes neither.
  for (const TLevel level : {llNone, llError, llCommon, llNone, llNone, llDebug}) {
    Log::SetLevel(level);
    Log::Write("d", "", mtDebug);
    Log::Write("i", " ", mtInfo);
    Log::WriteError(" e\n", "\tдве\nстроки ");
  }
  const std::string debug = "TIME\tDEBUG\td\n";
  const std::string info = "TIME\tINFO\ti: \t\n";
  const std::string error = "TIME\tERROR\te: \tдве\nстроки\n";
  EXPECT_EQ(ReadLog(File), Banner + error + info + error + StopBanner + Banner + debug + info + error);
}

TEST_F(LogFile, AFilteredLineTouchesNothing) {
  Log::SetLevel(llError);
  Log::Write("i", "", mtInfo);
  Log::SetLevel(llNone);
  Log::WriteHeader();
  EXPECT_FALSE(fs::exists(Folder));
}

TEST_F(LogFile, NameAndFolderFollowTheSettings) {
  const std::string home = TestHome.Path;
  // A relative folder is taken from the home, and of the path just the stem "name" is kept.
  Log::SetLogDir("a/b");
  Log::SetLogPath("some/name.txt");
  EXPECT_EQ(Log::GetLogFileName(false), home + Today("/a/b/name_%Y.%m.%d.log"));
  EXPECT_TRUE(fs::is_directory(home + "/a/b"));

  Log::SetLogDir("");
  const TScopedVariable noHome("HOME", "");
  const TScopedVariable temp("TEMP", Folder.c_str());
  EXPECT_EQ(Log::GetLogFileName(true), home + "/logs/.kestu.id.data/name/");

  // With no folder set, an absolute path is used as it stands, and asking for it creates nothing.
  Log::SetLogPath(home + "/one/file.txt");
  EXPECT_EQ(Log::GetLogFileName(true), home + "/one/file.txt");
  EXPECT_FALSE(fs::exists(home + "/one"));
}

TEST_F(LogFile, RotatesAtTenMiBToTheNextIndexOfAnyDay) {
  Log::SetLevel(llDebug);
  Log::WriteHeader();
  // Index 4 of today and 7 of another day make the next one 8.
  WriteFile(Folder / (BaseName + "_4.log"));
  WriteFile(Folder / "shop_2001.01.01_7.log");
  // The size is checked before writing: a file one byte short still takes the whole line, a full
  // one is moved aside first.
  fs::resize_file(File, TenMiB - 1);
  Log::Write("fits", "", mtInfo);
  EXPECT_EQ(FileNames(Folder).size(), 3);

  fs::resize_file(File, TenMiB);
  Log::Write("next", "", mtInfo);
  EXPECT_THAT(ReadFile(Folder / (BaseName + "_8.log")).substr(TenMiB),
              testing::EndsWith("\tDEBUG\t--- Начало формирования индекса лог-файла ---\n"));
  EXPECT_EQ(ReadLog(File),
            "TIME\tDEBUG\t--- Окончание формирования индекса лог-файла ---\nTIME\tINFO\tnext\n");
}

TEST_F(LogFile, CleanUpKeepsTheTwentyNewest) {
  AddOldFiles(25);
  WriteFile(Folder / "notes.txt");
  Log::CleanOldLogs();
  const TTexts names = FileNames(Folder);
  // Twenty logs and notes.txt, which is not a log; the five oldest, old99 to old95, are gone.
  EXPECT_EQ(names.size(), 21);
  EXPECT_EQ(names.front(), "notes.txt");
  EXPECT_EQ(names.back(), "old94.log");
}

TEST_F(LogFile, RotationKeepsNineteenAndNeverDeletesTheFileInUse) {
  Log::SetLevel(llDebug);
  Log::WriteHeader();
  AddOldFiles(25);
  fs::resize_file(File, TenMiB);
  // Now the oldest of all, the file in use would be the first to go if age alone decided.
  fs::last_write_time(File, fs::file_time_type::clock::now() - std::chrono::hours(1000));
  Log::Write("next", "", mtInfo);

  const TTexts names = FileNames(Folder);
  // The 18 files old75 to old92 and the rotated one make nineteen; the new log is the twentieth.
  ASSERT_EQ(names.size(), 20);
  EXPECT_EQ(names[17], "old92.log");
  EXPECT_GT(fs::file_size(Folder / (BaseName + "_1.log")), TenMiB);
}

TEST_F(LogFile, AFailureReachesOnlyWritesCallerAndDoesNotKeepTheLogOn) {
  const auto failureOf = [this](const std::function<void()>& write) {
    Log::SetLevel(llDebug);
    Log::WriteHeader();
    EXPECT_EQ(ReadLog(File), Banner) << "a failure ends the period";
    fs::remove(File);
    // A folder under the log's name makes opening the file fail.
    fs::create_directory(File);
    std::string failure = FailureOf(write);
    EXPECT_EQ(Log::Level(), llNone);
    fs::remove(File);
    return failure;
  };
  EXPECT_THAT(failureOf([] { Log::Write("x", "", mtInfo); }), testing::EndsWith("Is a directory"));
  EXPECT_EQ(failureOf([] { Log::WriteError("x", ""); }), "no failure");
  // Switching off has to write the closing banner, so it can fail as well.
  EXPECT_THAT(failureOf([] { Log::SetLevel(llNone); }), testing::EndsWith("Is a directory"));
}

}  // namespace
}  // namespace kestu
