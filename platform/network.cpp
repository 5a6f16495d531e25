// Blocking IPv4 TCP client. Connect and every read wait at most a time-out
// of our own, so a server that accepts but never answers cannot hang the
// game: a read that times out ends the stream (later lines read as empty).
#include "platform/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/net_redirect.h"

namespace {

int connectTimeoutMs = 10000;
int readTimeoutMs = 10000;
constexpr unsigned LOOPBACK = 0x7F000001u;

}  // namespace

class Socket {
 public:
  explicit Socket(int handle) : fd(handle) {}
  ~Socket() { Close(); }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int fd;
  bool connected = false;
};

namespace {

class SocketStream : public Stream {
 public:
  SocketStream(TSocket socket, bool autoClose) : socket_(std::move(socket)), autoClose_(autoClose) {}
  ~SocketStream() override { Close(); }

  int Read(void* buffer, int count) override {
    if (count <= 0) return 0;
    if (start_ == end_ && !Fill(readTimeoutMs)) return 0;
    const int n = std::min(count, end_ - start_);
    std::memcpy(buffer, buffer_ + start_, size_t(n));
    start_ += n;
    return n;
  }

  int Write(const void* data, int count) override {
    if (count <= 0 || !Alive()) return 0;
    const char* bytes = static_cast<const char*>(data);
    int done = 0;
    while (done < count) {
      const ssize_t n = send(socket_->fd, bytes + done, size_t(count - done), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ended_ = true;
        break;
      }
      done += int(n);
    }
    return done;
  }

  // True when nothing is buffered and the peer has closed (or the stream
  // ended by a time-out or an error); a live, quiet connection is not at
  // its end.
  bool Eof() override {
    if (start_ < end_) return false;
    if (ended_ || !Alive()) return true;
    Fill(0);
    return start_ == end_ && ended_;
  }

  void Close() override {
    if (autoClose_ && socket_) socket_->Close();
    socket_.reset();
    ended_ = true;
  }

 private:
  bool Alive() const { return socket_ && socket_->fd >= 0; }

  // Waits up to `waitMs` for bytes; false when none came. A time-out with
  // waitMs > 0, a closed peer or an error ends the stream.
  bool Fill(int waitMs) {
    if (ended_ || !Alive()) return false;
    pollfd p{socket_->fd, POLLIN, 0};
    int ready;
    while ((ready = poll(&p, 1, waitMs)) < 0 && errno == EINTR) {
    }
    if (ready == 0) {
      if (waitMs > 0) ended_ = true;
      return false;
    }
    if (ready < 0) {
      ended_ = true;
      return false;
    }
    ssize_t n;
    while ((n = recv(socket_->fd, buffer_, sizeof buffer_, 0)) < 0 && errno == EINTR) {
    }
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    start_ = 0;
    end_ = int(n);
    return true;
  }

  TSocket socket_;
  bool autoClose_;
  bool ended_ = false;
  char buffer_[4096];
  int start_ = 0, end_ = 0;
};

}  // namespace

TSocket CreateTCPSocket() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  return std::make_shared<Socket>(fd);
}

unsigned HostIp(const std::string& host, int index) {
  if (index != 0 || host.empty()) return 0;
  if (net_redirect::HostRedirected(host)) return LOOPBACK;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
  unsigned address = 0;
  for (addrinfo* a = found; a; a = a->ai_next)
    if (a->ai_family == AF_INET && a->ai_addr) {
      address = ntohl(reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
      break;
    }
  freeaddrinfo(found);
  return address;
}

int ConnectSocket(const TSocket& socket, unsigned address, int port) {
  if (!socket || socket->fd < 0 || socket->connected || address == 0 || port <= 0 || port > 65535) return 0;
  if (address == LOOPBACK) port = net_redirect::RedirectedPort(port);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  to.sin_addr.s_addr = htonl(address);

  // Non-blocking connect so we can give up after our own time-out.
  const int fd = socket->fd;
  const int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int result = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
  if (result != 0 && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    int ready;
    while ((ready = poll(&p, 1, connectTimeoutMs)) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) result = 0;
  }
  fcntl(fd, F_SETFL, flags);
  if (result != 0) return 0;
  // Writes must not block forever either.
  timeval limit{readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  socket->connected = true;
  return 1;
}

void CloseSocket(const TSocket& socket) {
  if (socket) socket->Close();
}

TStream CreateSocketStream(const TSocket& socket, int autoClose) {
  if (!socket || !socket->connected || socket->fd < 0) return nullptr;
  return std::make_shared<SocketStream>(socket, autoClose != 0);
}

void SetSocketTimeouts(int connectMs, int readMs) {
  connectTimeoutMs = std::max(1, connectMs);
  readTimeoutMs = std::max(1, readMs);
}
