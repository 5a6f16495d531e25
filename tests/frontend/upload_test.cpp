// The score upload's own parts: the character substitution that keeps a
// scrambled line whole through the request, reading the server's answer,
// and the message screens around the request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/online_settings.h"
#include "frontend/score_table_screen.h"
#include "frontend/upload_messages.h"
#include "frontend_fixture.h"
#include "input_script.h"
#include "state/globals.h"
#include "picture_match.h"
#include "records/scrambling.h"
#include "records/upload_request.h"
#include "tests/support/score_server.h"

namespace {

using test_input::InputScript;
using test_support::ScoreServer;

TEST(UploadLine, EveryCharacterOfAScrambledLineSurvivesTheRequestAndComesBack) {
  // A scrambled line holds only characters 32 to 95.
  std::string all;
  for (int c = 32; c <= 95; ++c) all += char(c);
  const std::string sent = SubstituteUpload(all);
  EXPECT_EQ(esc(sent), sent);  // nothing dropped or turned into "_"
  for (char c : sent) {
    EXPECT_NE(c, '+');  // a form decoder would read these otherwise
    EXPECT_NE(c, '=');
  }
  EXPECT_EQ(UnsubstituteUpload(sent), all);

  const std::string line = generarCodigo("QZ7 73800 3 1");
  EXPECT_EQ(generarCodigo(UnsubstituteUpload(SubstituteUpload(line))), "QZ7 73800 3 1");
}

TEST(UploadAnswer, TheLastLineBeforeTheFirstEmptyOneCounts) {
  headless::Reset();
  PlatformInit();
  struct Case {
    const char* body;
    int answer;
  };
  const Case cases[] = {
      {"1\r\n\r\n0\r\n", 1}, {"0\r\n1\r\n", 1}, {"1\r\n0\r\n", 0}, {"", 0}, {"accepted\r\n", 0}, {"  +1 ok\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ScoreServer server(std::string("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n") + c.body);
    headless::RedirectHost(kScoreServerHost, kScoreServerPort, server.Port());
    TStream reply = SendPoGdata(kScoreServerHost, kScoreServerPath, kScoreServerPort, METHOD_POST,
                                {"juego", kScoreGameId, "cadena", "X"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(ReadUploadAnswer(reply), c.answer);
  }
  EXPECT_EQ(ReadUploadAnswer(nullptr), 0);
  headless::ClearRedirects();
}

using MessageScreens = FrontEndWithPicturesTest;

TEST_F(MessageScreens, SendingIgnoresInputAndLeavesItsBannerOnTheDisplay) {
  int steps = 0;
  const bool ended = RunScreen(
      [] { Sending(); },
      [&] {
        steps += FRlogic::LogicTick;
        headless::KeyTap(disparo1);
      },
      200);
  ASSERT_TRUE(ended);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(test_pictures::ClosestBanner(test_pictures::UploadBanners()), test_pictures::kSendingBanner);
}

TEST_F(MessageScreens, AResultScreenWaitsForAConfirmAfterItsOpeningFade) {
  // A press during the opening fade is used up; the screen then waits.
  InputScript script;
  script.Tap(disparo1).Wait(2000);
  int shown = -1;
  script.Do([&] { shown = test_pictures::ClosestBanner(test_pictures::UploadBanners()); });
  EXPECT_FALSE(RunScreen([] { Sended(); }, [&] { script.OnFlip(); }, 150));
  EXPECT_EQ(shown, test_pictures::kSuccessBanner);

  // A joystick button held from before confirms as soon as the fade is over.
  UseJoystick(false);
  headless::JoyButton(0, true);
  const int start = MilliSecs();
  EXPECT_TRUE(RunScreen([] { NotSended(); }, [] {}, 150));
  // 4 steps to reveal, 6 to cover.
  EXPECT_NEAR(MilliSecs() - start, 10 * 125, 2 * 17 + 125);
}

}  // namespace
