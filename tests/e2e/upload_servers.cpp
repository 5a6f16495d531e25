// The score upload against stand-in servers that misbehave in every way we
// know of: each ends on the success or failure screen, without the heap
// growing with what the server sends. Those that would hold the sending
// banner up for as long as they live are ended by the exchange's deadline
// (shortened here); the others end by themselves, the deadline set out of
// reach. How far past its deadline an exchange gives up is measured by
// bench/upload_bench.cpp; here a bound far above the deadline, and far below
// the servers' lifetime, only guards against a hang. (The banners themselves are checked with the
// score-table screen.)
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frontend/online_settings.h"
#include "frontend/score_table_screen.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "records/score_table.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/heap_watch.h"
#include "tests/support/score_server.h"

namespace {

using test_support::Peer;
using test_support::ScoreServer;
using RealClock = std::chrono::steady_clock;

constexpr int kLimitMs = 1500;         // the exchange's time limit where it ends the exchange
constexpr int kOutOfReachMs = 600000;  // where the exchange must end by itself
constexpr int kHangGuardMs = 30000;
constexpr int kServerLifetimeMs = 2 * kHangGuardMs;
constexpr size_t kHeapBound = 256u << 10;
constexpr char kOk[] = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";

// Keeps the connection open, quiet, until the server stops.
void Linger(Peer& peer) {
  while (peer.Pause(20)) {
  }
}

// Sends `chunk` again and again until the client hangs up.
void Endless(Peer& peer, const std::string& first, const std::string& chunk) {
  if (!peer.Send(first)) return;
  while (peer.Send(chunk)) {
  }
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  while (times--) out += piece;
  return out;
}

struct Case {
  const char* name;
  ScoreServer::Behaviour serve;  // null: nothing listens (refused)
  bool accepted;                 // the success screen follows
  bool byDeadline;               // only the deadline ends it
  bool silentNameServer = false;  // the name is looked up and never answered
};

// What the servers send is made here, before the heap is watched.
std::vector<Case> Servers() {
  const std::string accepted = std::string(kOk) + "1\r\n";
  const std::string zeros = Repeat("0\r\n", 1000), xs(1 << 16, 'x');
  const std::string lines = Repeat(std::string(99, 'y') + "\n", 1 << 10);
  std::mt19937 random(12);
  std::string noise(1 << 18, '\0');  // any bytes but digits, with line ends and zero bytes among them
  for (char& c : noise) {
    c = char(random() % 256);
    if (c >= '0' && c <= '9') c = '\n';
  }
  return {
      {"silent", [](Peer& p) {
         p.ReadRequest();
         Linger(p);
       }, false, true},
      {"trickling",
       [accepted](Peer& p) {
         // A good answer, a byte at a time: it would take about 7 s.
         p.ReadRequest();
         for (char c : accepted)
           if (!p.Pause(150) || !p.Send(std::string(1, c))) return;
         Linger(p);
       },
       false, true},
      {"endless header lines", [](Peer& p) {
         p.ReadRequest();
         Endless(p, "HTTP/1.0 200 OK\r\n", "X-More: 1\r\n");
       },
       false, false},
      {"endless body lines",
       [zeros](Peer& p) {
         p.ReadRequest();
         Endless(p, kOk, zeros);
       }, false, false},
      {"one endless line",
       [xs](Peer& p) {
         p.ReadRequest();
         Endless(p, "HTTP/1.0 200 OK\r\nX-Long: ", xs);
       },
       false, true},
      {"huge body",
       [lines](Peer& p) {
         // 16 MiB that would end, with the good answer on its first line.
         p.ReadRequest();
         if (!p.Send(std::string(kOk) + "1\r\n")) return;
         for (int i = 0; i < 160 && p.Send(lines); ++i) {
         }
       },
       false, false},
      {"garbage",
       [noise](Peer& p) {
         p.ReadRequest();
         p.Send(noise);
       },
       false, false},
      {"close at once", [](Peer&) {}, false, false},
      {"reset", [](Peer& p) {
         p.ReadRequest();
         p.Reset();
       }, false, false},
      {"refuse", nullptr, false, false},
      {"silent name server", nullptr, false, true, true},
      {"keep-alive with Content-Length",
       [](Peer& p) {
         p.ReadRequest();
         p.Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: keep-alive\r\n\r\n1");
         Linger(p);
       },
       true, false},
      {"slow but valid",
       [](Peer& p) {
         p.ReadRequest();
         for (const char* part : {"HTTP/1.0 200 OK\r\n", "Content-Type: text/html\r\n\r\n", "1\r\n"})
           if (!p.Send(part) || !p.Pause(300)) return;
       },
       true, false},
  };
}

// Without pictures the screens run the same steps far faster.
using UploadServers = FrontEndTest;

TEST_F(UploadServers, EveryServerEndsOnAResultScreen) {
  auto table = std::make_shared<TtablaDeScores>();
  table->IniciarDefaultTable();
  table->CargarListaEnScore();
  for (const Case& c : Servers()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ScoreServer> server;
    int port;
    if (c.serve) {
      server = std::make_unique<ScoreServer>(c.serve, kServerLifetimeMs);
      port = server->Port();
    } else {
      port = ScoreServer().Port();  // closed again at once
    }
    if (c.silentNameServer)
      headless::DelayNameLookups(kServerLifetimeMs);
    else
      headless::RedirectHost(kScoreServerHost, kScoreServerPort, port);
    SetExchangeTimeLimit(c.byDeadline ? kLimitMs : kOutOfReachMs);

    // The banner stays up for the longest time between two frames.
    auto last = RealClock::now();
    RealClock::duration longest{};
    int frames = 0;
    bool accepted = false;
    test_support::HeapWatch heap;
    const bool ended = RunScreen([&] { accepted = UploadBestRow(*table); },
                                 [&] {
                                   const auto now = RealClock::now();
                                   longest = std::max(longest, now - last);
                                   last = now;
                                   // Lost until the result screen has faded in, then confirms it.
                                   if (++frames % 10 == 0) headless::KeyTap(disparo1);
                                 },
                                 1000);
    const size_t grown = heap.PeakGrowth();
    server.reset();
    headless::ClearRedirects();

    ASSERT_TRUE(ended);
    EXPECT_EQ(accepted, c.accepted);  // the success screen, else the failure screen
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    EXPECT_LT(ms, kHangGuardMs);  // the deadline or the reply ended it, not the server going away
    EXPECT_LT(grown, kHeapBound);
    std::printf("%-32s banner up %5lld ms, heap grew %7zu bytes\n", c.name, static_cast<long long>(ms), grown);
  }
}

}  // namespace
