// A score server that never answers: it listens on 127.0.0.1 and holds
// every connection open, silent, until it is destroyed. It has no thread of
// its own, so a process may fork while it exists.
#pragma once

#include <chrono>
#include <vector>

namespace testkit {

// A socket listening on 127.0.0.1 on a free port, which goes to `port`;
// -1 when none could be made.
int ListenOnLoopback(int backlog, int& port);

// A loopback port that refuses every connection for as long as the object
// lives: bound, so no other process can take it, and never listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return port_; }  // 0 when none could be had

 private:
  int fd_ = -1;
  int port_ = 0;
};

class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port_; }  // 0 when it could not listen
  // Takes connections and what they send for up to `wait`; true once any
  // bytes of a request have arrived.
  bool Received(std::chrono::milliseconds wait);

 private:
  int listenFd_ = -1;
  int port_ = 0;
  std::vector<int> connections_;
  bool received_ = false;
};

}  // namespace testkit
