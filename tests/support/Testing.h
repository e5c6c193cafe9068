// What the GoogleTest programs share.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempHome.h"

namespace standin {

using TTexts = std::vector<std::string>;

inline const std::string XmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// HOME of the whole test program.
const std::filesystem::path& Home();

// The message of what `action` throws; "no failure" when it returns.
std::string FailureOf(const std::function<void()>& action);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text = {});

// In alphabetical order.
TTexts FileNames(const std::filesystem::path& folder);

// The text of a log file, or of all in a folder, with "TIME" for each well-formed time stamp.
std::string ReadLog(const std::filesystem::path& path);

// The banners of a log that the library `fileName` writes.
std::string StartBanner(const std::string& fileName);
inline const std::string StopBanner = "============Stop log===============\n\n";

// The local date, formatted by strftime.
std::string Today(const char* format);

}  // namespace standin
