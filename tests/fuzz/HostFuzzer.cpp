// The host's side: any methods with any values, against a register that behaves.
//
// An input is lines. ">Name" calls a method as a function and "!Name" as a procedure, with the values of
// the lines since the call before; "=Name" sets a property to the last of them. ValueOf reads the others.
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/Sandbox.h"

namespace {

using namespace standin;

template <class T>
T FromBytes(std::string_view bytes) {
  T value{};
  bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

TValue ValueOf(std::string_view line, const std::string& deviceId) {
  const std::string rest(line.substr(1));
  switch (line.front()) {
    case '@': return deviceId;
    case 'i': return static_cast<std::int32_t>(std::strtol(rest.c_str(), nullptr, 10));
    case 'd': return std::strtod(rest.c_str(), nullptr);
    case 'b': return !rest.empty();
    case 'x': return TBlob{rest};
    case 't': return FromBytes<TMoment>(rest);
    case 'c': {
      // A record of these two types without its memory would be the host's own fault.
      const auto code = FromBytes<std::uint16_t>(rest);
      return code == TRecord::Text || code == TRecord::Blob ? TValue() : TBareType{code};
    }
    case 'w': {
      std::u16string units(rest.size() / 2, u'\0');
      std::memcpy(units.data(), rest.data(), 2 * units.size());
      return units;
    }
    default: return ToUtf16(line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TSandbox box;
  TValues values;
  for (const std::string_view line : LinesOf(data, size)) {
    if (line.starts_with('>') || line.starts_with('!')) {
      box.Driver.Call(line.substr(1), values,
                      line[0] == '>' ? TAddIn::TWay::Function : TAddIn::TWay::Procedure);
      values.clear();
    } else if (line.starts_with('=') && !values.empty()) {
      box.Driver.SetProperty(line.substr(1), values.back());
    } else {
      values.push_back(line.empty() ? TValue() : ValueOf(line, box.Id));
    }
  }

  // Whatever the host passed, the register got whole commands, with no framing inside their text.
  for (const TExchange& exchange : box.Ecr.TakeExchanges()) {
    const std::string& bytes = exchange.CommandBytes;
    if (!bytes.empty() && exchange.Command.empty()) std::abort();
    for (std::size_t place = bytes.find(Etb); place != std::string::npos;
         place = bytes.find(Etb, place + 1)) {
      if (place % 536 != 535) std::abort();
    }
  }
  return 0;
}
