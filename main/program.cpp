#include "main/program.h"

#include <cstdlib>
#include <memory>

#include "effects/frlogic.h"
#include "frontend/screens.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "state/assets.h"
#include "state/display_switch.h"
#include "state/globals.h"
#include "main/logo.h"
#include "platform/platform.h"
#include "records/data_files.h"
#include "records/key_file.h"
#include "records/score_table.h"

namespace {

void RunStateLoop(const std::shared_ptr<TtablaDeScores>& Score) {
  do {
    switch (EstadodeJuego) {
      case GameState::MainMenu:
        Menu_Principal(DecodeGameMediaAhead);
        break;
      case GameState::DefineKeys:
        ConfigureKey();
        break;
      case GameState::Playing:
        StartGame(Score);
        break;
      case GameState::Options:
        Options();
        break;
      case GameState::ScoreTable:
        ScoreTable(Score, cdrom);
        break;
      case GameState::ExitConfirm:
        ExitGame();
        if (SalirAlSistema != 0) donate();
        break;
      default:
        break;
    }
  } while (SalirAlSistema == 0);
}

}  // namespace

std::shared_ptr<TtablaDeScores> PrepareSavedData(int (*notice)()) {
  // The first call may only create the folder; the second tells whether the
  // data folder can be written at all.
  GenerarFicheros();
  if (GenerarFicheros() == 0) {
    cdrom = 1;
    notice();
  }
  // A control left without a key that can be pressed takes its default, and
  // the file is put right at once.
  if (GenerarFicheros() != 0 && LeerFicheroTeclas()) GuardarTeclas();

  auto Score = std::make_shared<TtablaDeScores>();
  if (cdrom == 0)
    Score->IniciarTabla();
  else
    Score->IniciarDefaultTable();
  Score->CargarListaEnScore();
  return Score;
}

int ProgramMain() {
  RegisterAllEmbeddedFiles();
#ifndef NDEBUG
  // A name in the asset table that no embedded file answers stops a debug
  // build here, where a release build would just draw or play nothing.
  if (CheckAssetNames() != 0) std::abort();
#endif
  PlatformInit();
  FRlogic::Setup();
  CreateParticleList();
  WindowTitle = "Quorvex Onslaught";
  WindowFullScreenSwap();
  HideMouse();

  auto Score = PrepareSavedData(noCD);

  if (JoyCount() > 0) {
    TieneJoystick = 1;
    // A centred hat reads -1, so a hat at rest counts as present.
    if (JoyHat(0) != 0) TieneHat = 1;
  }

  DecodeMainMenuAhead();  // the menu follows the logo: its files are decoded meanwhile
  Logo();
  RunStateLoop(Score);
  EndGraphics();
  return 0;
}
