/*
 * Checks path arithmetic, name patterns and folder operations on a real file tree. The Directory
 * fixture builds a root with a file, a subfolder and a link to a folder outside, all in a
 * temporary home that each test gets afresh. The link is there to show that neither listing nor
 * deleting goes through it.
 */
#include "addin/Directory.h"
#include "addin/Path.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;
using namespace standin;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Path, SplitsAndCombines) {
  EXPECT_EQ(TPath::GetFileNameWithoutExtension("/opt/libx.so"), "libx");
  EXPECT_EQ(TPath::GetFileNameWithoutExtension("/a.b/name"), "name");
  EXPECT_EQ(TPath::GetFileNameWithoutExtension("a.b.c"), "a.b");

  // An absolute second part replaces the first; a slash is added only where one is missing.
  const std::array<const char*, 3> cases[] = {
      {"", "b", "b"}, {"a", "", "a"}, {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "/b"}};
  for (const auto& [first, second, path] : cases) EXPECT_EQ(TPath::Combine(first, second), path);
  EXPECT_EQ(TPath::Combine("a\n", "b", /*validate=*/false), "a\n/b");
}

TEST(Path, ValidationHasItsMessages) {
  EXPECT_EQ(FailureOf([] { TPath::Combine("a\n", "b"); }), "Invalid characters in path");
  EXPECT_EQ(FailureOf([] { TDirectory::GetFiles("  ", "*"); }), "Invalid characters in path");
  EXPECT_EQ(FailureOf([] { TDirectory::GetFiles(std::string(4096, 'a'), "*"); }),
            "The specified path is too long");
  EXPECT_EQ(FailureOf([] { TDirectory::GetFiles("a", "*~"); }), "Invalid characters in search pattern");
  EXPECT_EQ(FailureOf([] { TPath::CheckFileName("a/b"); }), "Invalid characters in file name");
}

TEST(Path, MatchesPatterns) {
  // "*.*" matches even a name without a dot, "?" stands for one character though "ч" takes two
  // bytes, and "*" may match nothing.
  for (const char* pattern : {"*.*", "*", "чек*", "?ек_1", "*_?", "ч*к*1*"}) {
    EXPECT_TRUE(TPath::MatchesPattern("чек_1", pattern)) << pattern;
  }
  for (const char* pattern : {"*.log", "чек", "??ек_1", "*1?"}) {
    EXPECT_FALSE(TPath::MatchesPattern("чек_1", pattern)) << pattern;
  }
}

class Directory : public testing::Test {
 protected:
  Directory() {
    WriteFile(Root + "/a.log");
    WriteFile(Root + "/sub/b.log");
    WriteFile(Outside + "/c.log");
    fs::create_directory_symlink(Outside, Root + "/link");
  }

  const TTempHome TestHome;
  const std::string Root = TestHome.Path / "root";
  const std::string Outside = TestHome.Path / "outside";
};

TEST_F(Directory, FoldersAreMadeOnDemand) {
  const std::string home = TestHome.Path;
  EXPECT_EQ(TPath::GetTempPath(), home + "/tmp/");
  EXPECT_EQ(TPath::GetDownloadsPath(), home + "/downloads/");
  // Asking for the two paths has created "downloads" and "tmp"; the other two come from the
  // fixture.
  EXPECT_THAT(FileNames(home), ElementsAre("downloads", "outside", "root", "tmp"));
  EXPECT_THAT(TPath::GetTempFileName(), testing::MatchesRegex(".*/tmp/File_[ 0-9A-F]{32}_tmp"));

  TDirectory::EnsureDirectory(Root + "/1/2/3");
  EXPECT_TRUE(TDirectory::Exists(Root + "/1/2/3"));
  EXPECT_EQ(FailureOf([this] { TDirectory::EnsureDirectory(Root + "/a.log/1"); }),
            "Не удалось создать папку \"" + Root + "/a.log/1\": Not a directory");
}

TEST_F(Directory, IsListedAndWalked) {
  EXPECT_THAT(TDirectory::GetFiles(Root, "*.log"), ElementsAre(Root + "/a.log"));
  // The file behind the link, c.log, would match too if links were followed.
  EXPECT_THAT(TDirectory::GetFiles(Root, "*.log", true),
              UnorderedElementsAre(Root + "/a.log", Root + "/sub/b.log"));
  EXPECT_THAT(TDirectory::GetDirectories(Root, "s*"), ElementsAre(Root + "/sub"));

  TTexts seen;
  // Returns true, as the path just added is not empty. The second callback returns false, and Walk
  // passes that on as its result.
  const auto before = [&](const TDirectory::TEntry& entry) { return !seen.emplace_back(entry.Path).empty(); };
  EXPECT_FALSE(TDirectory::Walk(
      Root, "*b*", before, [](const auto&) { return false; }, true));
  EXPECT_THAT(seen, ElementsAre(Root + "/sub", Root + "/sub/b.log"));
}

TEST_F(Directory, DeletingNeverFollowsALink) {
  TTexts reports;
  const auto report = [&](const std::string& path, const std::string& outcome) {
    // Paths are shortened by Root, so Root itself shows as an empty one.
    reports.push_back(path.substr(Root.size()) + ' ' + outcome);
  };
  TDirectory::Delete(Root, /*recursive=*/false, 1, report);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(" ERROR: delete Directory not empty"));

  fs::create_directory_symlink(Outside, Root + "/top");
  // With a trailing slash the system would resolve the link to its target, yet the link alone has
  // to go.
  TDirectory::Delete(Root + "/top/", /*recursive=*/true);
  TDirectory::Delete(Root, /*recursive=*/true, 1, report);
  // The order of the entries within a folder is up to the file system.
  EXPECT_THAT(reports, UnorderedElementsAre("/a.log delete", "/link delete", "/sub/b.log delete",
                                            "/sub delete", " delete"));
  EXPECT_FALSE(fs::exists(Root));
  EXPECT_THAT(FileNames(Outside), ElementsAre("c.log"));
}

}  // namespace
}  // namespace kestu
