/*
 * Converts between UTF-8 and Windows-1251 through iconv, opening a fresh converter for each call
 * and skipping input that has no counterpart.
 */
#include "tests/support/Iconv.h"

#include <iconv.h>

#include <cstdint>
#include <stdexcept>

namespace standin {
namespace {

class TConverter {
 public:
  TConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(FHandle) == -1) throw std::runtime_error("iconv lacks CP1251");
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;
  ~TConverter() { iconv_close(FHandle); }

  std::string Convert(std::string text) {
    // Three bytes for one are enough both ways, so the output never runs out and a failure below
    // can only concern the input.
    std::string result(3 * text.size(), '\0');
    char* in = text.data();
    char* out = result.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = result.size();
    // On failure iconv leaves "in" at the offending byte. Stepping over that byte and calling
    // again resumes there, and a longer character is shed byte by byte.
    while (iconv(FHandle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
      ++in;
      --inLeft;
    }
    result.resize(result.size() - outLeft);
    return result;
  }

 private:
  iconv_t FHandle;
};

}  // namespace

std::string To1251(std::string_view utf8) {
  return TConverter("CP1251", "UTF-8").Convert(std::string(utf8));
}

std::string From1251(std::string_view bytes) {
  return TConverter("UTF-8", "CP1251").Convert(std::string(bytes));
}

}  // namespace standin
