// The score-table screen with the game's pictures: leaving it, and uploading
// row 1 to a stand-in score server, with the sending banner up while the
// request runs and the success or failure screen after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "effects/frlogic.h"
#include "frontend/online_settings.h"
#include "frontend/score_table_screen.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "records/scrambling.h"
#include "records/score_table.h"
#include "records/upload_request.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/frontend/input_script.h"
#include "tests/frontend/picture_match.h"
#include "tests/support/score_server.h"

namespace {

using test_input::InputScript;
using test_support::ScoreServer;
namespace pics = test_pictures;

// Real time: sanitizer builds on a busy machine draw slowly.
constexpr int kServerLifetimeMs = 300000;
constexpr char kOk[] = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";

struct ScoreTableScreen : FrontEndWithPicturesTest {
  void SetUp() override {
    FrontEndWithPicturesTest::SetUp();
    table = std::make_shared<TtablaDeScores>();
    table->IniciarDefaultTable();  // as when the data folder is not writable
    table->CargarListaEnScore();
    EstadodeJuego = 5;
  }
  void TearDown() override {
    headless::ClearRedirects();
    FrontEndWithPicturesTest::TearDown();
  }

  // Runs the screen; returns false when it had to be stopped.
  bool Run(InputScript& script, const std::function<void()>& eachFrame = nullptr, int maxFrames = 900) {
    int frames = 0;
    headless::SetFlipHook([&](int) {
      script.OnFlip();
      if (eachFrame) eachFrame();
      if (++frames >= maxFrames) throw headless::StopRun{};
    });
    bool ended = true;
    try {
      ScoreTable(table, 1);
    } catch (const headless::StopRun&) {
      ended = false;
    }
    headless::ClearFlipHook();
    return ended;
  }

  std::shared_ptr<TtablaDeScores> table;
};

TEST_F(ScoreTableScreen, ItOpensOnExitAndAConfirmReturnsToTheMenuWithoutAnyRequest) {
  ScoreServer server(std::string(kOk) + "1\r\n", ScoreServer::Mode::Reply, kServerLifetimeMs);
  headless::RedirectHost(kScoreServerHost, kScoreServerPort, server.Port());
  InputScript script;
  script.Tap(disparo1).Wait(1300);  // during the opening fade: lost
  script.Do([] {
    if (const char* dir = std::getenv("QO_SHOTS")) headless::SaveScreenshot(std::string(dir) + "/score_table.png");
  });
  script.Hold(Teclaright).Wait(300).Tap(disparo1);  // right on Exit changes nothing
  const int start = MilliSecs();
  ASSERT_TRUE(Run(script));
  EXPECT_EQ(EstadodeJuego, 1);
  EXPECT_EQ(server.Connections(), 0);
  // The closing fade at 0.1 covers for 16 steps after the confirm.
  EXPECT_GE(MilliSecs() - start, 1300 + 300 + 16 * 125 - 20);
}

TEST_F(ScoreTableScreen, UploadSendsRowOneAndShowsTheServersVerdict) {
  struct Case {
    const char* name;
    std::string reply;
    ScoreServer::Mode mode;
    int banner;
  };
  const Case cases[] = {
      {"accepted", std::string(kOk) + "1\r\n", ScoreServer::Mode::Reply, pics::kSuccessBanner},
      {"hung up", "", ScoreServer::Mode::Hangup, pics::kFailureBanner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreServer server(c.reply, c.mode, kServerLifetimeMs);
    headless::RedirectHost(kScoreServerHost, kScoreServerPort, server.Port());
    std::vector<int> banners;  // the banner of each frame after the confirm, collapsed
    bool watching = false;
    InputScript script;
    script.Wait(300).Hold(TeclaLeft).Wait(1000).Tap(disparo1).Do([&] { watching = true; });
    script.Wait(2600).Tap(disparo1);  // on the result screen
    ASSERT_TRUE(Run(script, [&] {
      if (!watching) return;
      const int b = pics::ClosestBanner(pics::UploadBanners());
      if (b >= 0 && (banners.empty() || banners.back() != b)) banners.push_back(b);
    }));
    EXPECT_EQ(EstadodeJuego, 1);
    // The banner was up when the request went, then came the verdict.
    EXPECT_EQ(banners, (std::vector<int>{pics::kSendingBanner, c.banner}));

    headless::ClearRedirects();
    if (c.mode == ScoreServer::Mode::Hangup) continue;  // it read nothing
    const std::string line = table->creaCadenaSimple(table->Nombre[0], table->puntos[0], table->nivel[0],
                                                      table->wave[0]);
    const std::string body = "juego=quorvexsiege&cadena=" + esc(SubstituteUpload(generarCodigo(line))) + "&";
    const std::string request = server.Request(0);
    EXPECT_EQ(request.rfind("POST /decode.php HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\n\r\n" + body + "\r\n"), std::string::npos) << request;
  }
}

TEST_F(ScoreTableScreen, WithoutAServerTheUploadEndsOnTheFailureScreen) {
  // The host does not resolve: no connection, no stream.
  InputScript script;
  int shown = -1;
  script.Wait(300).Hold(TeclaLeft).Wait(1000).Tap(disparo1).Wait(2600);
  script.Do([&] { shown = pics::ClosestBanner(pics::UploadBanners()); }).Tap(disparo1);
  ASSERT_TRUE(Run(script));
  EXPECT_EQ(shown, pics::kFailureBanner);
  EXPECT_EQ(EstadodeJuego, 1);
}

}  // namespace
