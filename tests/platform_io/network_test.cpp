// The TCP client against the stand-in server on the loopback address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/score_server.h"

using test_support::ScoreServer;

namespace {

constexpr unsigned LOOPBACK = 0x7F000001u;

class NetworkTest : public testing::Test {
 protected:
  void SetUp() override { SetSocketTimeouts(2000, 2000); }
  void TearDown() override {
    SetSocketTimeouts(10000, 10000);
    headless::ClearRedirects();
  }

  static TStream Connect(int port) {
    TSocket socket = CreateTCPSocket();
    if (!socket || ConnectSocket(socket, LOOPBACK, port) != 1) return nullptr;
    return CreateSocketStream(socket, 1);
  }
};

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
  int closedPort;
  {
    ScoreServer gone;
    closedPort = gone.Port();
  }
  TSocket socket = CreateTCPSocket();
  ASSERT_TRUE(socket);
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, closedPort), 0);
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

TEST_F(NetworkTest, ASilentServerTimesOutIntoEmptyLines) {
  SetSocketTimeouts(2000, 150);
  ScoreServer server("", ScoreServer::Mode::Silent);
  TStream s = Connect(server.Port());
  ASSERT_TRUE(s);
  WriteLine(s, "GET / HTTP/1.0");
  EXPECT_FALSE(Eof(s));  // open and quiet is not the end
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_TRUE(Eof(s));
  EXPECT_EQ(ReadLine(s), "");  // no second wait
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(2));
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
  headless::RedirectHost("scores.quorvex.test", 1, server.Port());
  EXPECT_EQ(HostIp("scores.quorvex.test"), LOOPBACK);
  TStream s = Connect(1);
  ASSERT_TRUE(s);
  WriteLine(s, "GET / HTTP/1.0");
  WriteLine(s, "");
  EXPECT_EQ(ReadLine(s), "HTTP/1.0 200 OK");
  s.reset();
  EXPECT_EQ(server.Request(), "GET / HTTP/1.0\r\n\r\n");

  headless::ClearRedirects();
  TSocket socket = CreateTCPSocket();
  EXPECT_EQ(ConnectSocket(socket, LOOPBACK, 1), 0);  // port 1 is really asked for again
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
  SetSocketTimeouts(200, 200);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ConnectSocket(CreateTCPSocket(), LOOPBACK, ntohs(at.sin_port)), 0);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  EXPECT_LT(waited, std::chrono::seconds(2));
  for (int fd : fillers) close(fd);
  close(listener);
}

}  // namespace
