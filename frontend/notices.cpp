#include "frontend/notices.h"

#include "frontend/online_settings.h"
#include "frontend/screen_frame.h"
#include "platform/platform.h"
#include "state/assets.h"

int noCD() {
  CentredPicture notice{LoadCentredPicture(asset::gfx_menus::nocd), 320, 240};
  ScreenFrame frame;
  frame.LockDirections();
  frame.StartOpening(0.4f);
  // Keys are not flushed: a press from before the notice is used up by its
  // first frames, while the opening fade still runs.
  ScreenFrame::StampClock();
  RunConfirmScreen(frame, JoystickAxes{false, false}, nullptr, [&] { DrawCentredPictures({&notice}); });
  return 0;
}

int RunDonateChoice() {
  CentredPicture request{LoadCentredPicture(asset::gfx_menus::donate), 320, 240};
  CentredPicture donateGrey{LoadCentredPicture(asset::gfx_menus::donateg), 320, 350};
  CentredPicture donateLit{LoadCentredPicture(asset::gfx_menus::donateo), 320, 350};
  CentredPicture exitGrey{LoadCentredPicture(asset::gfx_menus::exitg), 320, 400};
  CentredPicture exitLit{LoadCentredPicture(asset::gfx_menus::exito), 320, 400};
  ScreenFrame frame;
  frame.LockDirections();
  int VerticalEleccion = 1;
  frame.StartOpening(0.4f);
  ScreenFrame::StampClock();
  FlushKeys();

  // A two-position switch: a direction acts even on the button already chosen.
  auto directions = [&] {
    frame.TryDirection(Direction::Down, [&] {
      VerticalEleccion = 2;
      return false;
    });
    frame.TryDirection(Direction::Up, [&] {
      VerticalEleccion = 1;
      return false;
    });
  };
  auto draw = [&] {
    DrawCentredPictures({&request});
    SetBlend(ALPHABLEND);
    DrawCentredPictures({&donateGrey, &exitGrey});
    DrawCentredPictures({VerticalEleccion == 1 ? &donateLit : &exitLit});
  };
  RunConfirmScreen(frame, JoystickAxes{true, false}, directions, draw);
  return VerticalEleccion;
}

int donate() {
  if (RunDonateChoice() == 1) OpenURL(kDonationPageAddress);
  return 0;
}
