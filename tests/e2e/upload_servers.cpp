// The score upload against stand-in servers that misbehave in every way we
// know of: each ends on the success or failure screen, without the heap
// growing with what the server sends. Those that would hold the sending
// banner up for as long as they live are ended by the exchange's deadline
// (shortened here), never before it; the others end by themselves, the
// deadline set out of reach, and a slow server with a good answer is heard
// out within the limit the game uses. How far past its deadline an exchange
// gives up is measured by bench/upload_bench.cpp; here a bound far above the
// deadline, and far below the servers' lifetime, only guards against a hang.
// (The banners themselves are checked with the score-table screen.)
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
#include "testkit/silent_server.h"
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
  bool underTheGamesLimit = false;  // run with the game's own limit, not one out of reach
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
       true, false, false, true},
  };
}

// What one upload came to.
struct Outcome {
  bool ended = false;     // on a result screen, confirmed
  bool accepted = false;  // that screen was the success screen
  long long bannerMs = 0;  // the longest time between two frames: the exchange
  size_t heapGrowth = 0;
};

// Uploads row one of the default table to a server behaving as `c` says;
// the exchange time limit is left as it is set.
Outcome Upload(const Case& c) {
  auto table = std::make_shared<TtablaDeScores>();
  table->IniciarDefaultTable();
  table->CargarListaEnScore();
  std::unique_ptr<ScoreServer> server;
  testkit::RefusingPort refusing;
  int port = refusing.Port();
  if (c.serve) {
    server = std::make_unique<ScoreServer>(c.serve, kServerLifetimeMs);
    port = server->Port();
  }
  if (c.silentNameServer)
    headless::DelayNameLookups(kServerLifetimeMs);
  else
    headless::RedirectHost(kScoreServerHost, kScoreServerPort, port);

  Outcome out;
  auto last = RealClock::now();
  RealClock::duration longest{};
  int frames = 0;
  test_support::HeapWatch heap;
  out.ended = RunScreen([&] { out.accepted = UploadBestRow(*table); },
                        [&] {
                          const auto now = RealClock::now();
                          longest = std::max(longest, now - last);
                          last = now;
                          // Lost until the result screen has faded in, then confirms it.
                          if (++frames % 10 == 0) headless::KeyTap(disparo1);
                        },
                        1000);
  out.heapGrowth = heap.PeakGrowth();
  server.reset();
  headless::ClearRedirects();  // the time limit too
  out.bannerMs = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
  return out;
}

// Without pictures the screens run the same steps far faster.
using UploadServers = FrontEndTest;

TEST_F(UploadServers, EveryServerEndsOnAResultScreen) {
  for (const Case& c : Servers()) {
    SCOPED_TRACE(c.name);
    if (!c.underTheGamesLimit) SetExchangeTimeLimit(c.byDeadline ? kLimitMs : kOutOfReachMs);
    const Outcome out = Upload(c);

    ASSERT_TRUE(out.ended);
    EXPECT_EQ(out.accepted, c.accepted);  // the success screen, else the failure screen
    if (c.byDeadline) {
      EXPECT_GE(out.bannerMs, kLimitMs);  // never before the deadline
    }
    EXPECT_LT(out.bannerMs, kHangGuardMs);  // the deadline or the reply ended it, not the server going away
    EXPECT_LT(out.heapGrowth, kHeapBound);
    std::printf("%-32s banner up %5lld ms, heap grew %7zu bytes\n", c.name, out.bannerMs, out.heapGrowth);
  }
}

// The README promises that an upload gives up after 15 s however the server
// behaves: with the limit as the game sets it, a silent server holds the
// banner up that long, and not longer than a hang guard.
TEST_F(UploadServers, ASilentServerIsGivenUpOnAfterFifteenSeconds) {
  const Case silent = Servers().front();
  ASSERT_STREQ(silent.name, "silent");
  const Outcome out = Upload(silent);
  ASSERT_TRUE(out.ended);
  EXPECT_FALSE(out.accepted);
  EXPECT_GE(out.bannerMs, 15000);
  EXPECT_LT(out.bannerMs, 15000 + kHangGuardMs);
}

}  // namespace
