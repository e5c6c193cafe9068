#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"
#include "tests/support/RegisterModel.h"

namespace standin {

// One connection. Only the bytes are set when the client closed it without a whole command.
struct TExchange {
  std::string CommandBytes;  // as they came
  std::string AnswerBytes;
  std::string Command;  // in UTF-8, the pieces joined
};

// A cash register on a free loopback port. It shares no code with the driver.
class TSimulatedRegister {
 public:
  int Port() const { return FServer.Port(); }

  // The settings XML that connects to this register, with further <Parameter> elements.
  std::string Settings(std::string_view more = {}) const;

  TRegisterModel Model();
  void Change(const std::function<void(TRegisterModel&)>& change);

  // From now on, a command that begins with `start` is not carried out but gets this UTF-8 answer.
  void AnswerWith(std::string start, std::string_view answer,
                  TReply::TManner manner = TReply::TManner::Close);

  // The same for the next commands, one entry each, whatever they are; an empty entry lets one through.
  void Script(std::deque<std::optional<TReply>> replies);

  // Drops what AnswerWith and Script have set.
  void Behave();

  // These two give what has passed since either was last called; the second only the whole commands.
  std::vector<TExchange> TakeExchanges();
  std::vector<std::string> TakeCommands();

 private:
  TReply Respond(const std::string& bytes, bool complete);
  TReply ReplyTo(const std::string& command);

  std::mutex FLock;
  TRegisterModel FModel;
  std::vector<std::pair<std::string, TReply>> FReplacements;  // the latest first
  std::deque<std::optional<TReply>> FScript;
  std::vector<TExchange> FExchanges;
  // Last, so that its thread stops before the rest is destroyed.
  TLoopbackServer FServer{std::bind_front(&TSimulatedRegister::Respond, this)};
};

}  // namespace standin
