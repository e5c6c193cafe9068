/*
 * Joins the loopback server to the register model. A complete command is decoded, recorded and
 * answered from the script, from a replacement or from the model, in that order. One lock guards
 * the model, the replies and the record, because tests change them while the server's thread
 * answers.
 */
#include "tests/support/SimulatedRegister.h"

#include <utility>

#include <fmt/format.h>

#include "tests/support/Iconv.h"

namespace standin {

std::string TSimulatedRegister::Settings(std::string_view more) const {
  return fmt::format(R"(<Parameters><Parameter Name="IPAddress" Value="127.0.0.1"/>)"
                     R"(<Parameter Name="IPPort" Value="{}"/>{}</Parameters>)",
                     Port(), more);
}

TRegisterModel TSimulatedRegister::Model() {
  const std::lock_guard lock(FLock);
  return FModel;
}

void TSimulatedRegister::Change(const std::function<void(TRegisterModel&)>& change) {
  const std::lock_guard lock(FLock);
  change(FModel);
}

void TSimulatedRegister::AnswerWith(std::string start, std::string_view answer, TReply::TManner manner) {
  const std::lock_guard lock(FLock);
  // Put in front, so the newest replacement wins when several match.
  FReplacements.emplace(FReplacements.begin(), std::move(start), TReply{To1251(answer), manner});
}

void TSimulatedRegister::Script(std::deque<std::optional<TReply>> replies) {
  const std::lock_guard lock(FLock);
  // An entry is used up by each complete command; an empty one lets its command through to the
  // replacements and the model.
  FScript = std::move(replies);
}

// Restores normal answers but keeps the model's state and the recorded exchanges.
void TSimulatedRegister::Behave() {
  const std::lock_guard lock(FLock);
  FReplacements.clear();
  FScript.clear();
}

std::vector<TExchange> TSimulatedRegister::TakeExchanges() {
  const std::lock_guard lock(FLock);
  return std::exchange(FExchanges, {});
}

std::vector<std::string> TSimulatedRegister::TakeCommands() {
  std::vector<std::string> commands;
  for (TExchange& exchange : TakeExchanges()) {
    // An exchange cut short has bytes but no command text, and is passed over.
    if (!exchange.Command.empty()) commands.push_back(std::move(exchange.Command));
  }
  return commands;
}

TReply TSimulatedRegister::Respond(const std::string& bytes, bool complete) {
  const std::lock_guard lock(FLock);
  TExchange& exchange = FExchanges.emplace_back();
  exchange.CommandBytes = bytes;
  // Returns before ReplyTo, so an unfinished command neither uses up the script nor touches the
  // model.
  if (!complete) return {};

  exchange.Command = From1251(bytes);
  // An ETB inside the text would spoil the matching of beginnings.
  std::erase(exchange.Command, Etb);
  TReply reply = ReplyTo(exchange.Command);
  exchange.AnswerBytes = reply.Bytes;
  return reply;
}

// Expects the lock to be held. A scripted or replaced answer bypasses the model, so the command
// leaves no trace in its state.
TReply TSimulatedRegister::ReplyTo(const std::string& command) {
  if (!FScript.empty()) {
    const std::optional<TReply> scripted = FScript.front();
    FScript.pop_front();
    if (scripted) return *scripted;
  }
  for (const auto& [start, reply] : FReplacements) {
    if (command.starts_with(start)) return reply;
  }
  return {To1251(FModel.Execute(command))};
}

}  // namespace standin
