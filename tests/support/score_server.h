// A stand-in HTTP server for tests: listens on 127.0.0.1 on a free port,
// records the bytes of each request and answers with a set reply. It serves
// connections one after another on its own thread and stops by itself after
// `lifetimeMs`, or when destroyed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class ScoreServer {
 public:
  enum class Mode {
    Reply,   // read the request, send the reply, close
    Silent,  // read the request and never answer (until the server stops)
    Hangup,  // close as soon as the connection is accepted
  };

  explicit ScoreServer(std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n1\r\n",
                       Mode mode = Mode::Reply, int lifetimeMs = 10000);
  ~ScoreServer();
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  int Port() const { return port_; }
  // Waits (up to waitMs of real time) until `count` connections have ended,
  // then returns the bytes received on connection `index` ("" when none).
  std::string Request(int index = 0, int waitMs = 5000);
  int Connections();
  void Stop();

 private:
  void Run();
  void Serve(int fd);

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
