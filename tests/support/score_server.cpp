/*
 * Runs the loopback test server. Start opens the listening socket and runs Run on a thread, which
 * accepts connections one at a time and passes each to Serve. Serve either hands the socket to a
 * scripted Behaviour through a Peer, or reads the request, sends the set reply and closes. Each
 * finished connection's bytes are appended to requests_ under lock_ and changed_ is notified,
 * which is what Request waits on. Every loop polls in 20 ms steps so stop_ and the deadlines end
 * it.
 */
#include "tests/support/score_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "testkit/silent_server.h"

namespace test_support {

namespace {

using Clock = std::chrono::steady_clock;
// Caps the bytes read per connection at 65536, so a peer that never finishes cannot grow the
// buffer without bound.
constexpr size_t MAX_REQUEST = 1 << 16;

// Clamped at 0, so callers can test for exactly 0 or for more than 0.
int MsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : int(left);
}

// The request is complete once its head has ended and the body the head
// announces has arrived.
bool Complete(const std::string& data) {
  const size_t head = data.find("\r\n\r\n");
  if (head == std::string::npos) return false;
  size_t length = 0;
  const size_t at = data.find("Content-length: ");
  // The offset 16 is the length of "Content-length: ". The match is case-sensitive and counts only
  // inside the head, so a missing header means no body. Example: with the head ending at offset
  // 100 and a length of 30, the request is complete at 134 bytes.
  if (at != std::string::npos && at < head) length = size_t(std::atol(data.c_str() + at + 16));
  return data.size() >= head + 4 + length;
}

}  // namespace

bool Peer::Over() const { return stop_ || MsLeft(end_) == 0; }

bool Peer::ReadRequest() {
  while (!Complete(received_) && received_.size() < MAX_REQUEST && !Over()) {
    pollfd p{fd_, POLLIN, 0};
    // The short poll lets the loop recheck Over at least every 20 ms while nothing arrives.
    if (poll(&p, 1, 20) != 1) continue;
    char buffer[4096];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    // A recv of 0 means the client closed before the request was complete.
    if (n <= 0) return false;
    received_.append(buffer, size_t(n));
  }
  // The loop can also end on the size cap or on timeout, so completeness is tested again here.
  return Complete(received_);
}

bool Peer::Send(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    if (Over()) return false;
    pollfd p{fd_, POLLOUT, 0};
    if (poll(&p, 1, 20) != 1) continue;
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. EAGAIN and
    // EINTR are retried on the next pass.
    const ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool Peer::Pause(int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    if (Over()) return false;
    // Sleeps in slices of at most 5 ms so a stop is seen quickly. The +1 keeps the final slice
    // from stopping just short of `until`.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, MsLeft(until) + 1)));
  }
  return !Over();
}

void Peer::Reset() {
  // Lingering on with a zero timeout makes close send a reset and discard any unsent data.
  const linger now{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  close(fd_);
  fd_ = -1;
}

ScoreServer::ScoreServer(std::string reply, Mode mode, int lifetimeMs)
    : reply_(std::move(reply)), mode_(mode), lifetimeMs_(lifetimeMs) {
  Start();
}

ScoreServer::ScoreServer(Behaviour behaviour, int lifetimeMs)
    : behaviour_(std::move(behaviour)), mode_(Mode::Reply), lifetimeMs_(lifetimeMs) {
  Start();
}

void ScoreServer::Start() {
  listenFd_ = testkit::ListenOnLoopback(4, port_);
  // When listening fails, no thread starts and requests_ stays empty, so Request waits its full
  // waitMs and returns "".
  if (listenFd_ >= 0) thread_ = std::thread([this] { Run(); });
}

ScoreServer::~ScoreServer() { Stop(); }

void ScoreServer::Stop() {
  // stop_ is set before the join so Run leaves its loop within one 20 ms poll; the listener is
  // closed only after the thread is gone.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) close(listenFd_);
  listenFd_ = -1;
}

int ScoreServer::Connections() {
  std::lock_guard<std::mutex> hold(lock_);
  return int(requests_.size());
}

std::string ScoreServer::Request(int index, int waitMs) {
  std::unique_lock<std::mutex> hold(lock_);
  // The predicate guards against spurious wake-ups. `index` counts finished connections, starting
  // at 0.
  changed_.wait_for(hold, std::chrono::milliseconds(waitMs), [&] { return int(requests_.size()) > index; });
  return int(requests_.size()) > index ? requests_[size_t(index)] : std::string();
}

void ScoreServer::Run() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(lifetimeMs_);
  while (!stop_ && MsLeft(deadline) > 0) {
    pollfd p{listenFd_, POLLIN, 0};
    if (poll(&p, 1, 20) != 1) continue;
    // Serve runs to completion before the next accept, so a second client waits in the listen
    // backlog.
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Serve(fd);
  }
}

void ScoreServer::Serve(int fd) {
  // Each connection gets a deadline of lifetimeMs counted from its own accept, not from the
  // server's start.
  const auto deadline = Clock::now() + std::chrono::milliseconds(lifetimeMs_);
  if (behaviour_) {
    Peer peer(fd, stop_, deadline);
    behaviour_(peer);
    // The behaviour may already have reset the socket (fd_ is -1 then), or may have left it open
    // for this close.
    if (peer.fd_ >= 0) close(peer.fd_);
    {
      std::lock_guard<std::mutex> hold(lock_);
      // Records only what the behaviour read through ReadRequest, which is "" if it never read.
      requests_.push_back(peer.received_);
    }
    changed_.notify_all();
    return;
  }
  std::string data;
  // In Hangup mode both flags start true, so the loop is skipped and the socket closes at once
  // with "" recorded.
  bool replied = mode_ != Mode::Reply;
  bool peerClosed = mode_ == Mode::Hangup;
  // Read until the client hangs up; answer once the request is complete.
  // A short quiet spell after the reply also ends the connection, so a
  // client that keeps it open cannot hold the server.
  int quietAfterReply = 0;
  while (!peerClosed && !stop_ && MsLeft(deadline) > 0 && data.size() < MAX_REQUEST) {
    if (!replied && Complete(data)) {
      // Give the client a moment for bytes sent after the announced body.
      pollfd p{fd, POLLIN, 0};
      // Any byte arriving within 30 ms restarts the wait, so the reply goes out only after 30 ms
      // of quiet following a complete request.
      if (poll(&p, 1, 30) == 1) {
        char buffer[4096];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        data.append(buffer, size_t(n));
        continue;
      }
      send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      replied = true;
      continue;
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) != 1) {
      // Counts quiet 20 ms polls after the reply; ten of them, 200 ms in all, end the connection.
      if (replied && mode_ == Mode::Reply && (quietAfterReply += 20) >= 200) break;
      continue;
    }
    char buffer[4096];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    // A recv of 0 or an error means the client hung up; whatever arrived so far is still recorded
    // below.
    if (n <= 0) break;
    data.append(buffer, size_t(n));
  }
  close(fd);
  {
    std::lock_guard<std::mutex> hold(lock_);
    requests_.push_back(data);
  }
  changed_.notify_all();
}

}  // namespace test_support
