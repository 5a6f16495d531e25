#include "testkit/silent_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace testkit {

namespace {

// A TCP socket on 127.0.0.1 at a port the system hands out, listening with
// `backlog` unless that is negative; -1 when it could not be made.
int BindLoopback(int backlog, int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  // Port 0 in `at` lets bind choose; getsockname then writes the chosen port back into `at`.
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
      (backlog >= 0 && listen(fd, backlog) != 0) || getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
    if (fd >= 0) close(fd);
    return -1;
  }
  port = ntohs(at.sin_port);
  return fd;
}

}  // namespace

// A negative backlog is clamped to 0, so callers here always get a listening socket.
int ListenOnLoopback(int backlog, int& port) { return BindLoopback(std::max(backlog, 0), port); }

RefusingPort::RefusingPort() { fd_ = BindLoopback(-1, port_); }

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) close(fd_);
}

SilentServer::SilentServer() { listenFd_ = ListenOnLoopback(16, port_); }

SilentServer::~SilentServer() {
  for (int fd : connections_) close(fd);
  if (listenFd_ >= 0) close(listenFd_);
}

bool SilentServer::Received(std::chrono::milliseconds wait) {
  // Once bytes have arrived the answer stays true without polling again.
  if (listenFd_ < 0 || received_) return received_;
  std::vector<pollfd> watch{{listenFd_, POLLIN, 0}};
  for (int fd : connections_) watch.push_back({fd, POLLIN, 0});
  if (poll(watch.data(), watch.size(), int(wait.count())) <= 0) return false;
  if (watch[0].revents & POLLIN) {
    // At most one connection is accepted per call.
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) connections_.push_back(fd);
  }
  for (size_t i = 1; i < watch.size(); ++i) {
    if (!watch[i].revents) continue;
    char buffer[4096];
    // What is read is thrown away and the connection stays open; MSG_DONTWAIT keeps a spurious
    // wakeup from blocking.
    const ssize_t n = recv(watch[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) received_ = true;
    if (n == 0) {  // the client went away
      close(watch[i].fd);
      std::erase(connections_, watch[i].fd);
    }
  }
  return received_;
}

}  // namespace testkit
