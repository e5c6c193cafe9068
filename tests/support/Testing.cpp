/*
 * Gives the test programs their main and the helpers they share for files, logs and errors. main
 * calls Home before it runs the tests, so HOME already points at the temporary folder when the
 * first one starts, and the static object in Home keeps it until the program exits.
 */
#include "tests/support/Testing.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

namespace standin {

namespace fs = std::filesystem;

const fs::path& Home() {
  // Made before any library is loaded, and so removed after each has written its last line.
  static const TTempHome home;
  return home.Path;
}

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
    return "no failure";
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TTexts FileNames(const fs::path& folder) {
  TTexts names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string ReadLog(const fs::path& path) {
  static const std::regex stamp(R"(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3}\t)");
  if (!fs::is_directory(path)) return std::regex_replace(ReadFile(path), stamp, "TIME\t");
  std::string text;
  // FileNames sorts, so the joined text does not depend on the order in which the file system
  // lists the files; subfolders are read the same way.
  for (const std::string& name : FileNames(path)) text += ReadLog(path / name);
  return text;
}

std::string StartBanner(const std::string& fileName) {
  const std::string blanks = std::string(40, ' ') + '\n';
  return blanks + "============Start log=============\nOS version:\tUnknown \nApplication:\t" + fileName +
         "\nApp. version:\t1.1.1.68\n" + blanks;
}

std::string Today(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  std::array<char, 64> text{};
  // strftime gives 0 when the text and its final zero do not fit in 64 bytes, and the string is
  // then empty.
  return {text.data(), std::strftime(text.data(), text.size(), format, localtime_r(&now, &local))};
}

}  // namespace standin

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  standin::Home();
  return RUN_ALL_TESTS();
}
