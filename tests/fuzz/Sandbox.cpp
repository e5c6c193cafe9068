/*
 * Gives the fuzz targets one simulated register and one loaded driver library for the whole
 * process, and a fresh connection for each input. The C library functions defined at the end send
 * name lookups to that register and make sleeps return at once.
 */
#include "tests/fuzz/Sandbox.h"

#include <dlfcn.h>
#include <netdb.h>

#include <algorithm>
#include <ctime>

#include "tests/support/TempHome.h"

namespace standin {
namespace {

TSimulatedRegister& TheRegister() {
  static TSimulatedRegister ecr;
  return ecr;
}

const TLibrary& TheLibrary() {
  // Must come before the library, so that loading already sees the temporary home, which is also
  // destroyed after it.
  static const TTempHome home;
  static const TLibrary library(DRIVER_LIBRARY);
  return library;
}

}  // namespace

TSandbox::TSandbox() : Ecr(TheRegister()), Driver(TheLibrary(), DriverName) {
  Ecr.Behave();
  // Drops the exchanges of the previous input, so that a target sees only its own.
  Ecr.TakeExchanges();
  Ecr.Change([](TRegisterModel& model) {
    model = {};
    model.ShiftOpen = true;
  });
  // Connecting comes last, when the register is back in its known state with an open shift.
  Id = Connect(Driver, Ecr);
}

std::vector<std::string_view> LinesOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> lines;
  for (std::string_view rest(reinterpret_cast<const char*>(data), size); !rest.empty();) {
    lines.push_back(rest.substr(0, rest.find('\n')));
    // The last line may lack a newline, hence the limit: "ab\ncd" removes 3 bytes, then 2. The
    // views point into data and must not outlive it.
    rest.remove_prefix(std::min(lines.back().size() + 1, rest.size()));
  }
  return lines;
}

}  // namespace standin

#pragma GCC visibility push(default)

// libFuzzer counts the coverage of the libraries that are loaded by the time this returns.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  standin::TheLibrary();
  return 0;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved
extern "C" int getaddrinfo(const char* /*host*/, const char* /*port*/, const addrinfo* hints,
                           addrinfo** result) {
  // RTLD_NEXT finds the C library's own function; calling it by name would recurse into this one.
  static const auto resolve = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return resolve("127.0.0.1", std::to_string(standin::TheRegister().Port()).c_str(), hints, result);
}

extern "C" int nanosleep(const timespec* /*duration*/, timespec* /*left*/) {
  // Zero reports a completed sleep, so the caller has no remainder to wait for.
  return 0;
}

#pragma GCC visibility pop
