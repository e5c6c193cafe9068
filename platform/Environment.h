// What the process, its user and the dynamic loader can tell. Every folder ends with "/".
#pragma once

#include <string>

namespace kestu {

// Empty when the variable is not set.
std::string GetEnvironmentVariable(const char* name);

std::string WithTrailingSlash(std::string folder);

// The first of TEMP, TMP and TMPDIR that is not empty, else "/tmp/".
std::string GetTempFolder();

// HOME, or the temporary folder when HOME is empty.
std::string GetHomeFolder();

// The home folder by the user database; empty when the user has no record there.
std::string GetAccountHomeFolder();

// The host executable's name, without folder and extension.
std::string GetApplicationName();

// The path that this code was loaded from; empty when the loader cannot tell.
std::string GetModulePath();

// Takes one more reference to a loaded library and never gives it back. Failure is ignored.
void PinLibrary(const std::string& path);

}  // namespace kestu
