/*
 * Checks the score-upload request builder against a local ScoreServer. Each fixture test routes
 * the test host to the server's loopback port, calls SendPoGdata, and reads reply lines from the
 * returned stream. It then releases the stream so the server sees the connection end, and reads
 * the recorded bytes with Request(0). TearDown clears the redirects so no route carries over into
 * a later test.
 */
#include <gtest/gtest.h>

#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "records/upload_request.h"
#include "tests/support/score_server.h"

namespace {

using test_support::ScoreServer;

const char kHost[] = "scores.quorvex.test";

struct UploadTest : testing::Test {
  void TearDown() override { headless::ClearRedirects(); }
  // Only port 80 of kHost is redirected, which is the port every call below passes.
  void Route(const ScoreServer& server) { headless::RedirectHost(kHost, 80, server.Port()); }
};

// esc drops the four form characters and turns each blank into an underscore; all other
// punctuation passes through as it is.
TEST(Escaping, RemovesFormCharactersAndTurnsBlanksIntoUnderscores) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a b&c%d'e\"f", "a_bcdef"},
      {"&%'\"", ""},
      {"  ", "__"},
      {"=+?#/;:<>", "=+?#/;:<>"},  // nothing is percent-encoded
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(esc(c.in), c.out) << c.in;
}

// The body "juego=quorvexsiege&cadena=XYZ&" is 19 + 11 = 30 bytes. The CR LF written after it is
// not counted in Content-length.
TEST_F(UploadTest, PostSendsTheExactRequestAndLeavesTheStreamAtTheBody) {
  ScoreServer server("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nX-Two: 2\r\n\r\n1\r\nlater\r\n");
  Route(server);
  TStream reply = SendPoGdata(kHost, "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege", "cadena", "XYZ"});
  ASSERT_TRUE(reply);
  // The returned stream is already past the reply's header lines, so the first line read is the
  // body's first line.
  EXPECT_EQ(ReadLine(reply), "1");
  EXPECT_EQ(ReadLine(reply), "later");
  reply.reset();  // releasing the stream closes the connection
  // Request waits for the connection to end, which the reset above brings about; the bytes must
  // match exactly, down to header order and case.
  EXPECT_EQ(server.Request(0),
            std::string("POST /decode.php HTTP/1.0\r\n"
                        "Accept: */*\r\n"
                        "Host: ") +
                kHost +
                "\r\n"
                "Content-type: application/x-www-form-urlencoded\r\n"
                "User-agent: relayconn\r\n"
                "Content-length: 30\r\n"
                "Pragma: no-cache\r\n"
                "Connection: keep-alive\r\n"
                "\r\n"
                "juego=quorvexsiege&cadena=XYZ&\r\n"
                "\r\n");
}

TEST_F(UploadTest, ValuesAreEscapedAndCountedAfterEscaping) {
  ScoreServer server;
  Route(server);
  // The trailing "odd" has no value, so it never appears in the body.
  TStream reply =
      SendPoGdata(kHost, "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege", "cadena", "A B&C", "odd"});
  ASSERT_TRUE(reply);
  reply.reset();
  const std::string request = server.Request(0);
  EXPECT_NE(request.find("Content-length: 31\r\n"), std::string::npos) << request;  // 27 + "A_BC"
  EXPECT_NE(request.find("\r\n\r\njuego=quorvexsiege&cadena=A_BC&\r\n\r\n"), std::string::npos) << request;
}

// A GET has no body. The pairs follow "?&" in the query, and the only header is the upper-case
// "HOST:".
TEST_F(UploadTest, GetPutsThePairsInTheQueryAfterAnAmpersand) {
  ScoreServer server;
  Route(server);
  TStream reply = SendPoGdata(kHost, "/p", 80, METHOD_GET, {"k", "v", "a b", "c'd"});
  ASSERT_TRUE(reply);
  EXPECT_EQ(ReadLine(reply), "1");
  reply.reset();
  EXPECT_EQ(server.Request(0), std::string("GET /p?&k=v&a_b=cd HTTP/1.0\r\nHOST: ") + kHost + "\r\n\r\n");
}

TEST_F(UploadTest, ControlBytesNeverReachTheServer) {
  // Neither a value nor the path can end a line early or add a header.
  ScoreServer server;
  Route(server);
  TStream reply = SendPoGdata(kHost, "/decode.php\r\nX-Path: 1", 80, METHOD_POST,
                              {"juego", "quorvexsiege", "cadena", "A\r\nX-Evil: 1\tB\x01\x1f"});
  ASSERT_TRUE(reply);
  reply.reset();
  const std::string request = server.Request(0);
  // CR and LF are removed from the path, and the rest of it is kept verbatim.
  EXPECT_EQ(request.rfind("POST /decode.phpX-Path: 1 HTTP/1.0\r\n", 0), 0u) << request;
  // CR, LF, tab and the other control bytes are dropped outright; only the blank becomes an
  // underscore.
  EXPECT_NE(request.find("Content-length: 38\r\n"), std::string::npos) << request;  // 27 + "AX-Evil:_1B"
  EXPECT_NE(request.find("\r\n\r\njuego=quorvexsiege&cadena=AX-Evil:_1B&\r\n\r\n"), std::string::npos) << request;

  // A fresh server is used because the first one has already recorded its one connection as index
  // 0.
  ScoreServer second;
  Route(second);
  // Control bytes are stripped from names as well as values, so "k\r" arrives as "k".
  reply = SendPoGdata(kHost, "/p\n", 80, METHOD_GET, {"k\r", "v\n"});
  reply.reset();
  EXPECT_EQ(second.Request(0), std::string("GET /p?&k=v HTTP/1.0\r\nHOST: ") + kHost + "\r\n\r\n");
}

// An empty host does not resolve and port 1 refuses the connection. Neither attempt reaches the
// server, so it records no connection.
TEST_F(UploadTest, NoConnectionGivesNoStream) {
  ScoreServer server;
  EXPECT_FALSE(SendPoGdata("", "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege"}));  // does not resolve
  headless::RedirectHost(kHost, 80, 1);  // nothing listens there
  EXPECT_FALSE(SendPoGdata(kHost, "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege"}));
  EXPECT_EQ(server.Connections(), 0);
}

// Kind 3 is neither GET nor POST: the call connects but writes nothing. Against a server that
// hangs up at accept, the stream is still valid and reads as empty.
TEST_F(UploadTest, EarlyHangupAndUnknownKindEndAtAnEmptyBody) {
  ScoreServer server("", ScoreServer::Mode::Hangup);
  Route(server);
  TStream reply = SendPoGdata(kHost, "/decode.php", 80, 3, {"juego", "quorvexsiege"});
  ASSERT_TRUE(reply);  // connected, nothing written
  EXPECT_EQ(ReadLine(reply), "");
  reply.reset();
  EXPECT_EQ(server.Request(0), "");

  // A POST to the same hung-up server still yields a stream, and that stream ends before any body
  // line.
  TStream again = SendPoGdata(kHost, "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege"});
  ASSERT_TRUE(again);
  EXPECT_EQ(ReadLine(again), "");
}

// The capture shows each CR LF line printed with a plain newline. Both the live stream and a null
// one return 0.
TEST_F(UploadTest, PrintingTheReplyStopsAtTheFirstEmptyLine) {
  ScoreServer server("HTTP/1.0 200 OK\r\n\r\n0\r\nsecond\r\n\r\nnot printed\r\n");
  Route(server);
  TStream reply = SendPoGdata(kHost, "/decode.php", 80, METHOD_POST, {"juego", "quorvexsiege"});
  testing::internal::CaptureStdout();
  EXPECT_EQ(PrintRecievedPoGData(reply), 0);
  EXPECT_EQ(PrintRecievedPoGData(nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "0\nsecond\n");
}

}  // namespace
