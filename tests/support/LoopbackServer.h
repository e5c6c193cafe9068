#pragma once

#include <netinet/in.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standin {

constexpr char Etb = 0x17;

// What a server does about one command.
struct TReply {
  enum class TManner {
    Close,    // sends the bytes and closes
    Reset,    // sends the bytes and resets the connection
    Silence,  // sends the bytes and leaves the connection open
    Dribble,  // sends the bytes one by one and closes
    Late,     // sends the bytes after eleven seconds and closes
    Flood,    // sends the bytes again and again until the client goes away
  };

  std::string Bytes;
  TManner Manner = TManner::Close;
};

sockaddr_in LoopbackAddress(int port);

// A TCP server on a free loopback port that takes one command on each connection, in its own thread.
// A command is over when its top-level element is closed and no ETB follows.
class TLoopbackServer {
 public:
  // Gets the bytes of a connection. When the client closed before its command was over, `complete` is
  // false and the reply is dropped.
  using TResponder = std::function<TReply(const std::string& bytes, bool complete)>;

  explicit TLoopbackServer(TResponder responder);
  TLoopbackServer(const TLoopbackServer&) = delete;
  TLoopbackServer& operator=(const TLoopbackServer&) = delete;
  ~TLoopbackServer();

  int Port() const { return FPort; }

 private:
  void Run();
  // Answers whether the connection is to stay open.
  bool Serve(int client);

  TResponder FResponder;
  int FListener;
  int FPort = 0;
  std::mutex FLock;
  bool FStopping = false;
  std::vector<int> FClients;  // the one being served and those kept in silence
  std::thread FThread;
};

}  // namespace standin
