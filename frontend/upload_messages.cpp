#include "frontend/upload_messages.h"

#include "effects/frlogic.h"
#include "frontend/screen_frame.h"
#include "platform/platform.h"
#include "state/assets.h"

namespace {

constexpr const char* kSendingBanner = asset::gfx_menus::sending;

// Reads no input: the banner runs its one fade and returns.
void RunBannerFade(TGeneralFUndido& fade, TGeneralFUndido* other, const CentredPicture& banner) {
  ScreenFrame::StampClock();
  for (;;) {
    FRlogic::update();
    if (FRlogic::LogicTick == 1) {
      if (other && other->faderActivo == 1) other->updateFader();
      if (fade.faderActivo == 1) fade.updateFader();
    }
    Cls();
    DrawCentredPictures({&banner});
    if (other) {
      // Sending draws its reveal first and the cover it never starts after.
      fade.renderFader();
      other->renderFader();
    } else {
      fade.renderFader();
    }
    Flip(1);
    if (fade.FinalDeFade == 1) break;
  }
}

int ResultScreen(const char* bannerName) {
  CentredPicture banner{LoadCentredPicture(bannerName), 320, 240};
  CentredPicture press{LoadCentredPicture(asset::gfx_menus::press), 320, 400};
  ScreenFrame frame;
  frame.LockDirections();
  frame.StartOpening(0.4f);
  ScreenFrame::StampClock();
  RunConfirmScreen(frame, JoystickAxes{false, false}, nullptr, [&] { DrawCentredPictures({&banner, &press}); });
  return 0;
}

}  // namespace

int Sending() {
  CentredPicture banner{LoadCentredPicture(kSendingBanner), 320, 240};
  TGeneralFUndido fadeIn, fadeOut;
  fadeIn.Iniciar(0.4f, 0, 0, 0, 2);
  RunBannerFade(fadeIn, &fadeOut, banner);
  return 0;
}

int SendingOFF() {
  CentredPicture banner{LoadCentredPicture(kSendingBanner), 320, 240};
  TGeneralFUndido fadeOut;
  fadeOut.Iniciar(0.4f, 0, 0, 0, 3);
  // Stamping drops the time the request took: no steps are owed for it.
  RunBannerFade(fadeOut, nullptr, banner);
  return 0;
}

int Sended() { return ResultScreen(asset::gfx_menus::sended); }

int NotSended() { return ResultScreen(asset::gfx_menus::sendingnot); }
