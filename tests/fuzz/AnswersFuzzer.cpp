// The register's side: a sound call that gets any answers.
//
// An input is lines. The first is the name of a sample call, and each further one the answer to that
// call's next command; an empty line leaves the command to the simulated register.
#include <algorithm>
#include <cstdlib>

#include "tests/fuzz/Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace standin;
  const std::vector<std::string_view> lines = LinesOf(data, size);
  if (lines.empty()) return 0;
  const auto sample = std::ranges::find(SampleCalls(), lines.front(), &TSampleCall::Name);
  if (sample == SampleCalls().end()) return 0;

  TSandbox box;
  std::deque<std::optional<TReply>> script;
  std::transform(lines.begin() + 1, lines.end(), std::back_inserter(script), [](std::string_view line) {
    return line.empty() ? std::nullopt : std::optional(TReply{std::string(line)});
  });
  box.Ecr.Script(script);

  // No answer may fail the bridge itself, or fail a method without a word.
  const TCall call = box.Driver.Call(sample->Method, sample->Prepare(box.Ecr, box.Id));
  if (!call.Completed || (!call.Succeeded() && box.Driver.LastError().empty())) std::abort();

  // These two report what the call has stored.
  const std::string id = sample->Method == "ConnectEquipment" ? call.Text(0) : box.Id;
  box.Driver.Call("GetDataKKT", {id, ""});
  box.Driver.Call("GetProcessingKMResult", {id, "", 0});
  return 0;
}
