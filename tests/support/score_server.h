// A stand-in HTTP server for tests: listens on 127.0.0.1 on a free port,
// records the bytes of each request and answers with a set reply. It serves
// connections one after another on its own thread and stops by itself after
// `lifetimeMs`, or when destroyed. The lifetime and the waits below only
// guard against a hang: they are far longer than a busy machine needs.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// One connection as a scripted stand-in sees it. Every call gives up once
// the server stops or its lifetime is over.
class Peer {
 public:
  Peer(int fd, const std::atomic<bool>& stop, std::chrono::steady_clock::time_point end)
      : fd_(fd), stop_(stop), end_(end) {}
  // Reads until the request is complete; false when it did not come.
  bool ReadRequest();
  // Sends all of `bytes`; false when the client went away or time is up.
  bool Send(const std::string& bytes);
  // Waits; false when the server stops meanwhile.
  bool Pause(int ms);
  // Closes with a reset in place of an orderly end.
  void Reset();
  bool Over() const;
  const std::string& Received() const { return received_; }

 private:
  friend class ScoreServer;
  int fd_;
  const std::atomic<bool>& stop_;
  std::chrono::steady_clock::time_point end_;
  std::string received_;
};

class ScoreServer {
 public:
  using Behaviour = std::function<void(Peer&)>;
  enum class Mode {
    Reply,   // read the request, send the reply, close
    Hangup,  // close as soon as the connection is accepted
  };

  explicit ScoreServer(std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n1\r\n",
                       Mode mode = Mode::Reply, int lifetimeMs = 60000);
  // Each connection is handed to `behaviour` in place of a set reply.
  explicit ScoreServer(Behaviour behaviour, int lifetimeMs = 60000);
  ~ScoreServer();
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  int Port() const { return port_; }
  // Waits (up to waitMs of real time) until connection `index` has ended,
  // then returns the bytes received on it ("" when none).
  std::string Request(int index = 0, int waitMs = 30000);
  int Connections();
  void Stop();

 private:
  void Start();
  void Run();
  void Serve(int fd);

  Behaviour behaviour_;
  std::string reply_;
  Mode mode_;
  int lifetimeMs_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> requests_;  // one per finished connection
  std::thread thread_;
};

}  // namespace test_support
