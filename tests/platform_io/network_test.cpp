// The TCP client against the stand-in server on the loopback address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "testkit/silent_server.h"
#include "tests/support/score_server.h"

using test_support::Peer;
using test_support::ScoreServer;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned LOOPBACK = 0x7F000001u;
// Far more than any exchange here needs on a busy machine: waits that only
// a fault would reach. The servers outlive it.
constexpr int kHangGuardMs = 30000;
constexpr int kServerLifetimeMs = 2 * kHangGuardMs;

class NetworkTest : public testing::Test {
 protected:
  void SetUp() override { SetExchangeTimeLimit(kHangGuardMs); }
  void TearDown() override { headless::ClearRedirects(); }  // the time limit too

  // The stream of a new connection; `keep` gets its socket.
  static TStream Connect(int port, TSocket* keep = nullptr) {
    TSocket socket = CreateTCPSocket();
    if (keep) *keep = socket;
    if (!socket || ConnectSocket(socket, LOOPBACK, port) != 1) return nullptr;
    return CreateSocketStream(socket, 1);
  }
};

// Real time since `start`. A wait that ends at a deadline lasts at least its
// limit however busy the machine is (load only makes it longer), so that is
// checked; how soon after the deadline it ends is for the benchmarks.
std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// True once `happened` holds; false when the hang guard passes first.
template <typename Event>
bool Eventually(Event happened) {
  const auto end = Clock::now() + std::chrono::milliseconds(kHangGuardMs);
  while (!happened())
    if (Clock::now() >= end)
      return false;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Keeps the connection open, quiet, until the server stops.
void Linger(Peer& peer) {
  while (peer.Pause(20)) {
  }
}

TEST_F(NetworkTest, SendsLinesAndReadsTheReply) {
  ScoreServer server("HTTP/1.0 200 OK\r\nServer: stand-in\r\n\r\n0\r\n1\nlast");
  TStream s = Connect(server.Port());
  ASSERT_TRUE(s);
  WriteLine(s, "POST /decode.php HTTP/1.0");
  WriteLine(s, "Content-length: 5");
  WriteLine(s, "");
  WriteLine(s, "a=b&c");
  FlushStream(s);
  std::vector<std::string> lines;
  while (!Eof(s)) lines.push_back(ReadLine(s));
  EXPECT_EQ(lines, (std::vector<std::string>{"HTTP/1.0 200 OK", "Server: stand-in", "", "0", "1", "last"}));
  EXPECT_EQ(ReadLine(s), "");  // the end of the stream reads as empty lines
  s.reset();                    // releasing the stream closes the connection
  EXPECT_EQ(server.Request(), "POST /decode.php HTTP/1.0\r\nContent-length: 5\r\n\r\na=b&c\r\n");
}

TEST_F(NetworkTest, AStreamWithoutAutoCloseLeavesTheSocketOpen) {
  ScoreServer server("HTTP/1.0 200 OK\r\n\r\n");
  TSocket socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, LOOPBACK, server.Port()), 1);
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, server.Port()), 0);  // already connected
  TStream first = CreateSocketStream(socket, 0);
  WriteLine(first, "GET / HTTP/1.0");
  first.reset();
  TStream second = CreateSocketStream(socket, 1);
  ASSERT_TRUE(second);
  WriteLine(second, "");
  EXPECT_EQ(ReadLine(second), "HTTP/1.0 200 OK");
  second.reset();
  socket.reset();
  EXPECT_EQ(server.Request(), "GET / HTTP/1.0\r\n\r\n");
  EXPECT_EQ(server.Connections(), 1);
}

TEST_F(NetworkTest, RefusedOrUnresolvedGivesNoConnection) {
  testkit::RefusingPort closed;
  ASSERT_GT(closed.Port(), 0);
  TSocket socket = CreateTCPSocket();
  ASSERT_TRUE(socket);
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, closed.Port()), 0);
  EXPECT_FALSE(CreateSocketStream(socket, 1));
  EXPECT_EQ(ConnectSocket(CreateTCPSocket(), 0, 80), 0);  // what HostIp gives for an unknown name
  EXPECT_EQ(ConnectSocket(CreateTCPSocket(), LOOPBACK, 0), 0);
  EXPECT_EQ(ConnectSocket(CreateTCPSocket(), LOOPBACK, 70000), 0);
  EXPECT_EQ(ConnectSocket(nullptr, LOOPBACK, 80), 0);
  EXPECT_FALSE(CreateSocketStream(nullptr, 1));
  EXPECT_EQ(HostIp(""), 0u);
}

TEST_F(NetworkTest, HostIpGivesTheFirstIpv4Address) {
  EXPECT_EQ(HostIp("127.0.0.1"), LOOPBACK);
  EXPECT_EQ(HostIp("10.1.2.3"), 0x0A010203u);
  EXPECT_EQ(HostIp("localhost"), LOOPBACK);
}

TEST_F(NetworkTest, ASilentServerTimesOutIntoEmptyLinesAndALateAnswerIsIgnored) {
  // The server answers only once the client has given up on it.
  SetExchangeTimeLimit(250);
  std::atomic<bool> gaveUp{false}, answered{false}, outlived{false};
  ScoreServer server(
      [&](Peer& p) {
        p.ReadRequest();
        while (!gaveUp)
          if (!p.Pause(5)) {
            outlived = true;  // no deadline ended the wait
            return;
          }
        answered = p.Send("late\r\n");
        Linger(p);
      },
      kServerLifetimeMs);
  TSocket socket;
  const auto start = Clock::now();
  TStream s = Connect(server.Port(), &socket);
  ASSERT_TRUE(s);
  WriteLine(s, "GET / HTTP/1.0");
  WriteLine(s, "");
  EXPECT_FALSE(Eof(s));  // open and quiet is not the end
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_TRUE(Eof(s));
  EXPECT_GE(Since(start).count(), 250);  // the whole limit was waited,
  EXPECT_EQ(SocketTimeLeft(socket), 0);  // the deadline ended it,
  EXPECT_FALSE(outlived);                // not the server

  gaveUp = true;
  ASSERT_TRUE(Eventually([&] { return bool(answered); }));
  EXPECT_EQ(ReadLine(s), "");  // no second wait, and what came late is not read
  EXPECT_TRUE(Eof(s));
}

TEST_F(NetworkTest, AServerThatHangsUpEndsTheStream) {
  ScoreServer server("", ScoreServer::Mode::Hangup);
  TStream s = Connect(server.Port());
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_TRUE(Eof(s));
  WriteLine(s, "late");  // writing to a closed peer must not kill the program
  WriteLine(s, "later");
}

TEST_F(NetworkTest, RedirectSendsTheScoreServerToTheStandIn) {
  ScoreServer server;
  testkit::RefusingPort asked;  // the score server's port, as the game asks for it
  headless::RedirectHost("scores.quorvex.test", asked.Port(), server.Port());
  EXPECT_EQ(HostIp("scores.quorvex.test"), LOOPBACK);
  TStream s = Connect(asked.Port());
  ASSERT_TRUE(s);
  WriteLine(s, "GET / HTTP/1.0");
  WriteLine(s, "");
  EXPECT_EQ(ReadLine(s), "HTTP/1.0 200 OK");
  s.reset();
  EXPECT_EQ(server.Request(), "GET / HTTP/1.0\r\n\r\n");

  headless::ClearRedirects();
  TSocket socket = CreateTCPSocket();
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, asked.Port()), 0);  // that port is really asked for again
}

TEST_F(NetworkTest, ConnectGivesUpAfterItsTimeOut) {
  // A listener whose accept queue is full drops new handshakes, so a
  // connect to it stays pending: only our time-out can end it.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size), 0);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
    fillers.push_back(fd);
  }
  SetExchangeTimeLimit(200);
  const auto start = Clock::now();
  TSocket socket = CreateTCPSocket();
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, ntohs(at.sin_port)), 0);
  EXPECT_GE(Since(start).count(), 200);  // it waited its whole limit,
  EXPECT_EQ(SocketTimeLeft(socket), 0);  // until the deadline,
  // and then gave up (the system's own give-up takes minutes).
  EXPECT_LT(Since(start).count(), kHangGuardMs);
  for (int fd : fillers) close(fd);
  close(listener);
}

TEST_F(NetworkTest, OneDeadlineEndsAnExchangeThatKeepsTrickling) {
  // Every read gets its bytes quickly, so only a deadline for the whole
  // exchange ends it; a line cut short by the deadline is not handed out.
  SetExchangeTimeLimit(400);
  ScoreServer server(
      [](Peer& p) {
        while (p.Send("1\r\n") && p.Pause(40) && p.Send("2") && p.Pause(40)) {
        }
      },
      kServerLifetimeMs);
  TSocket socket;
  const auto start = Clock::now();
  TStream s = Connect(server.Port(), &socket);
  ASSERT_TRUE(s);
  // A line takes the server 80 ms at least: a hundred lines would mean
  // that nothing ended the exchange.
  std::vector<std::string> lines;
  while (!Eof(s) && lines.size() < 100) lines.push_back(ReadLine(s));
  EXPECT_LT(lines.size(), 100u);
  EXPECT_GE(Since(start).count(), 400);
  EXPECT_EQ(SocketTimeLeft(socket), 0);
  ASSERT_GE(lines.size(), 2u);
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], i == 0 ? "1" : "21") << i;
  EXPECT_EQ(lines.back(), "");  // "2" or "21" of the last line never arrived whole
  EXPECT_EQ(ReadLine(s), "");
}

TEST_F(NetworkTest, LongLinesKeepTheirStartAndALimitEndsTheReply) {
  const std::string a(10000, 'a'), z(5000, 'z');
  ScoreServer server(
      [&](Peer& p) {
        if (p.Send(a + "\r\nnext\r\n" + z + "\n12" + "3\r\nafter the limit\r\n"))
          Linger(p);  // open and quiet: only the limit ends the reply
      },
      kServerLifetimeMs);
  TSocket socket;
  TStream s = Connect(server.Port(), &socket);
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), std::string(kMaxNetLineBytes, 'a'));  // CR and all after the cap skipped
  EXPECT_EQ(ReadLine(s), "next");
  // The skipped bytes count towards the limit; the limit ends a line as the
  // end of the stream does.
  LimitSocketStream(s, long(z.size()) + 1 + 2);
  EXPECT_EQ(ReadLine(s), std::string(kMaxNetLineBytes, 'z'));
  EXPECT_EQ(ReadLine(s), "12");
  EXPECT_TRUE(Eof(s));
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_GT(SocketTimeLeft(socket), 0);  // the limit ended the reply, not the deadline
  LimitSocketStream(nullptr, 1);  // not a socket stream: nothing happens
}

int Threads() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST_F(NetworkTest, ANewNameLookupIsNotHeldBackByAbandonedOnes) {
  constexpr int kMaxLookupThreads = 4;  // platform/network.cpp
  ASSERT_EQ(HostIp("localhost", 0, kHangGuardMs), LOOPBACK);  // starts a lookup thread
  const int threads = Threads();
  headless::DelayNameLookups(kHangGuardMs);  // a name server that does not answer
  for (int i = 1; i <= 2; ++i) {
    const auto start = Clock::now();
    EXPECT_EQ(HostIp("localhost", 0, 500), 0u);
    EXPECT_GE(Since(start).count(), 500);  // given up on at its limit,
    // while its lookup is held (a new worker may reach it only now).
    EXPECT_TRUE(Eventually([i] { return headless::HeldNameLookups() == i; }));
  }
  EXPECT_EQ(HostIp("localhost", 0, 0), 0u);  // no time left: no lookup
  // A retry gets a lookup of its own, answered while the old ones are held.
  headless::DelayNameLookups(0);
  EXPECT_EQ(HostIp("localhost", 0, 2000), LOOPBACK);
  EXPECT_EQ(headless::HeldNameLookups(), 2);
  // However many are stuck, the threads stay few.
  headless::DelayNameLookups(kHangGuardMs);
  for (int i = 0; i < 8; ++i) {
    const auto start = Clock::now();
    EXPECT_EQ(HostIp("localhost", 0, 100), 0u);
    EXPECT_GE(Since(start).count(), 100);
  }
  EXPECT_LE(Threads(), threads + kMaxLookupThreads - 1);
  // Once they are let go, their threads answer again.
  headless::ClearRedirects();
  EXPECT_EQ(HostIp("localhost", 0, kHangGuardMs), LOOPBACK);
}

}  // namespace
