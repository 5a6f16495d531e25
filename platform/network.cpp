// Blocking IPv4 TCP client. Every wait of an exchange - name lookup,
// connect, writes, reads - ends at the socket's one deadline, so a server
// that answers slowly, never, or without end cannot hang the game; what a
// server sends is read in bounded pieces, so it cannot fill the memory.
// The waits hold up the game's loop, so they watch for a lost display too.
#include "platform/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/internal.h"
#include "platform/net_redirect.h"

namespace {

using Clock = std::chrono::steady_clock;

int exchangeTimeLimitMs = kExchangeTimeLimitMs;
constexpr unsigned LOOPBACK = 0x7F000001u;

// Rounded up, so that a wait of this many milliseconds never ends before
// the deadline.
int MsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : int(std::min<long long>(left, INT_MAX));
}

// Waits for `events` on fd until the deadline: 1 ready, 0 out of time, -1
// error. The loop is held meanwhile, so the wait itself looks now and then
// whether the display is still there.
int PollUntil(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    platform_internal::EndIfDisplayLost();
    const int waitMs = MsUntil(deadline);
    if (waitMs == 0) return 0;
    pollfd p{fd, events, 0};
    const int ready = poll(&p, 1, std::min(waitMs, platform_internal::kDisplayCheckMs));
    if (ready > 0) return 1;
    if (ready < 0 && errno != EINTR) return -1;
  }
}

unsigned LookUp(const std::string& host) {
  net_redirect::WaitLookupDelay();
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

// getaddrinfo cannot be interrupted, so lookups run on worker threads that
// the caller stops waiting for at its deadline; the answer of an abandoned
// lookup is dropped. A worker still stuck on a silent name server does not
// hold back the next lookup: a fresh worker takes it, up to kMaxWorkers.
// With all of them stuck, a lookup waits for one to come free.
class Resolver {
 public:
  unsigned Resolve(const std::string& host, int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    auto job = std::make_shared<Job>();
    job->host = host;
    std::unique_lock<std::mutex> hold(lock_);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const auto& j) { return j->abandoned; }),
                 queue_.end());
    queue_.push_back(job);
    if (queue_.size() > idle_ && workers_ < kMaxWorkers) {
      // Detached and never joined: leaving the program must not wait for a
      // stuck lookup. The resolver itself is never destroyed, so the
      // threads cannot outlive what they use.
      std::thread([this] { Run(); }).detach();
      ++workers_;
    }
    wake_.notify_one();
    // The loop is held meanwhile: the display is looked at now and then.
    while (!job->done) {
      const auto now = Clock::now();
      if (now >= deadline) {
        job->abandoned = true;
        return 0;
      }
      done_.wait_until(hold, std::min(deadline, now + std::chrono::milliseconds(platform_internal::kDisplayCheckMs)));
      platform_internal::EndIfDisplayLost();
    }
    return job->address;
  }

 private:
  static constexpr int kMaxWorkers = 4;

  struct Job {
    std::string host;
    bool done = false, abandoned = false;
    unsigned address = 0;
  };

  void Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      ++idle_;
      wake_.wait(hold, [&] { return !queue_.empty(); });
      --idle_;
      std::shared_ptr<Job> job = queue_.front();
      queue_.pop_front();
      if (job->abandoned) continue;
      hold.unlock();
      const unsigned address = LookUp(job->host);
      hold.lock();
      job->address = address;
      job->done = true;
      done_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  size_t idle_ = 0;  // workers waiting for a job
  int workers_ = 0;
};

Resolver& TheResolver() {
  static Resolver* resolver = new Resolver;
  return *resolver;
}

}  // namespace

class Socket {
 public:
  Socket(int handle, Clock::time_point endsAt) : fd(handle), deadline(endsAt) {}
  ~Socket() { Close(); }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int fd;
  bool connected = false;
  const Clock::time_point deadline;
};

namespace {

// Hands out whole lines only: each is put together in `line_` (its first
// kMaxNetLineBytes bytes and its end byte) before the first byte is read.
class SocketStream : public Stream {
 public:
  SocketStream(TSocket socket, bool autoClose) : socket_(std::move(socket)), autoClose_(autoClose) {}
  ~SocketStream() override { Close(); }

  int Read(void* buffer, int count) override {
    if (count <= 0) return 0;
    if (lineStart_ == line_.size() && !NextLine()) return 0;
    const int n = std::min(count, int(line_.size() - lineStart_));
    std::memcpy(buffer, line_.data() + lineStart_, size_t(n));
    lineStart_ += size_t(n);
    return n;
  }

  int Write(const void* data, int count) override {
    if (count <= 0 || ended_ || !Alive()) return 0;
    const char* bytes = static_cast<const char*>(data);
    int done = 0;
    while (done < count) {
      const ssize_t n = send(socket_->fd, bytes + done, size_t(count - done), MSG_NOSIGNAL);
      if (n > 0) {
        done += int(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT)) continue;
      ended_ = true;
      break;
    }
    return done;
  }

  // True when nothing is left to read and the peer has closed (or the
  // stream ended by the deadline, its limit or an error); a live, quiet
  // connection is not at its end.
  bool Eof() override {
    if (lineStart_ < line_.size()) return false;
    if (limit_ == 0) return true;
    if (rawStart_ < rawEnd_) return false;
    if (ended_ || !Alive()) return true;
    pollfd p{socket_->fd, POLLIN, 0};
    if (poll(&p, 1, 0) == 1) Fill(false);
    return rawStart_ == rawEnd_ && ended_;
  }

  void Close() override {
    if (autoClose_ && socket_) socket_->Close();
    socket_.reset();
    ended_ = true;
  }

  void Limit(long bytes) { limit_ = std::max(0L, bytes); }

 private:
  bool Alive() const { return socket_ && socket_->fd >= 0; }

  // Waits for the socket until the deadline; passing it ends the stream.
  bool Wait(short events) {
    const int ready = PollUntil(socket_->fd, events, socket_->deadline);
    if (ready == 0) timedOut_ = true;
    return ready == 1;
  }

  // Puts the next line together; false when the reply has ended without
  // one. At the end an unfinished line counts as a line, unless time ran out.
  bool NextLine() {
    line_.clear();
    lineStart_ = 0;
    for (;;) {
      if (limit_ == 0) break;
      if (rawStart_ == rawEnd_ && (ended_ || !Alive() || !Fill(true))) {
        ended_ = true;
        break;
      }
      const char c = raw_[rawStart_++];
      if (limit_ > 0) --limit_;
      if (c == '\n' || c == '\0') {
        line_ += c;
        return true;
      }
      if (line_.size() < size_t(kMaxNetLineBytes)) line_ += c;
    }
    if (timedOut_) line_.clear();
    return !line_.empty();
  }

  // Reads what has arrived, first waiting for it when asked; a closed peer,
  // an error or the deadline ends the stream.
  bool Fill(bool wait) {
    ssize_t n;
    do {
      if (wait && !Wait(POLLIN)) {
        ended_ = true;
        return false;
      }
      while ((n = recv(socket_->fd, raw_, sizeof raw_, 0)) < 0 && errno == EINTR) {
      }
    } while (wait && n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    rawStart_ = 0;
    rawEnd_ = int(n);
    return true;
  }

  TSocket socket_;
  bool autoClose_;
  bool ended_ = false, timedOut_ = false;
  long limit_ = -1;  // bytes the reply may still have; -1 without limit
  char raw_[4096];
  int rawStart_ = 0, rawEnd_ = 0;
  std::string line_;
  size_t lineStart_ = 0;
};

}  // namespace

void SetExchangeTimeLimit(int ms) { exchangeTimeLimitMs = std::max(1, ms); }

TSocket CreateTCPSocket() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return nullptr;
  return std::make_shared<Socket>(fd, Clock::now() + std::chrono::milliseconds(exchangeTimeLimitMs));
}

int SocketTimeLeft(const TSocket& socket) { return socket ? MsUntil(socket->deadline) : 0; }

unsigned HostIp(const std::string& host, int index, int waitMs) {
  if (index != 0 || host.empty()) return 0;
  if (net_redirect::HostRedirected(host)) return LOOPBACK;
  if (waitMs < 0) waitMs = exchangeTimeLimitMs;
  if (waitMs == 0) return 0;
  return TheResolver().Resolve(host, waitMs);
}

int ConnectSocket(const TSocket& socket, unsigned address, int port) {
  if (!socket || socket->fd < 0 || socket->connected || address == 0 || port <= 0 || port > 65535) return 0;
  if (address == LOOPBACK) port = net_redirect::RedirectedPort(port);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  to.sin_addr.s_addr = htonl(address);

  // The socket is non-blocking: the connect is waited for until the deadline.
  const int fd = socket->fd;
  int result = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
  if (result != 0 && errno == EINPROGRESS && PollUntil(fd, POLLOUT, socket->deadline) == 1) {
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) result = 0;
  }
  if (result != 0) return 0;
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

void LimitSocketStream(const TStream& stream, long bytes) {
  if (auto* s = dynamic_cast<SocketStream*>(stream.get())) s->Limit(bytes);
}
