#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace standin {

// Sets an environment variable, or unsets it for null, until destroyed.
class TScopedVariable {
 public:
  TScopedVariable(std::string name, const char* value);
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;
  ~TScopedVariable();

 private:
  std::string FName;
  std::optional<std::string> FFormer;
};

// A new empty folder that is HOME until it is destroyed with all it holds.
class TTempHome {
 public:
  TTempHome();
  ~TTempHome();

  const std::filesystem::path Path;

 private:
  TScopedVariable FHome;
  pid_t FCreator = getpid();  // a forked child that exits leaves the folder to its parent
};

}  // namespace standin
