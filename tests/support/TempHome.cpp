/*
 * Points HOME at a fresh temporary folder and later puts the former value back. TTempHome makes
 * the folder before FHome sets the variable, and FHome restores it after the destructor's body has
 * run.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <stdexcept>

namespace standin {
namespace {

void SetVariable(const std::string& name, const char* value) {
  if (value != nullptr) {
    setenv(name.c_str(), value, /*replace=*/1);
  } else {
    unsetenv(name.c_str());
  }
}

std::string NewFolder() {
  std::string path = std::filesystem::temp_directory_path() / "kestu-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
  return path;
}

}  // namespace

TScopedVariable::TScopedVariable(std::string name, const char* value) : FName(std::move(name)) {
  // Stays empty when the variable was unset, so the destructor unsets it again instead of leaving
  // an empty string.
  if (const char* former = std::getenv(FName.c_str())) FFormer = former;
  SetVariable(FName, value);
}

TScopedVariable::~TScopedVariable() {
  SetVariable(FName, FFormer ? FFormer->c_str() : nullptr);
}

TTempHome::TTempHome() : Path(NewFolder()), FHome("HOME", Path.c_str()) {}

TTempHome::~TTempHome() {
  std::error_code ignored;
  if (getpid() == FCreator) std::filesystem::remove_all(Path, ignored);
}

}  // namespace standin
