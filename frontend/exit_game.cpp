// The exit confirmation: "No" back to the main menu, "Yes" leaves the program.
#include "effects/letter_text.h"
#include "frontend/screen_frame.h"
#include "frontend/screens.h"
#include "state/assets.h"
#include "state/globals.h"

int ExitGame() {
  ScreenFrame frame;
  TImage fondo = LoadImage(asset::gfx_menus::exitFondo);
  TImage titulo = LoadImage(asset::gfx_menus::exitgame);
  TImage tituloMate = LoadImage(asset::gfx_menus::exitgamemate);
  TImage estela = LoadImage(asset::gfx_menus::estelaexitgame);
  TImage nube = LoadImage(asset::gfx_menus::nubeexitgame);
  TImage marca1 = LoadImage(asset::gfx_menus::marca1);
  TImage marca2 = LoadImage(asset::gfx_menus::marca2);
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  TImage letras = LoadLetterSheet();

  // Decision starts on No, so a confirm before any move returns to the main menu.
  enum : int { kNo = 1, kYes = 2 };
  int Decision = kNo;
  // The starting 250 is replaced by 270 or 305 each time the directions hook runs.
  float AlturaDec = 250;
  frame.LockDirections();
  frame.BuildStarField(estrella);
  ScreenFrame::StampClock();

  TTextoGrafico OpcionesMenu;
  // Without the letter sheet no answer texts are made, though the text is still updated and drawn.
  if (letras) {
    constexpr LetterStyle kAnswer{.scale = 0.6f, .colour = kItemGreen};
    OpcionesMenu.crear("No", letras, 300, 265, kAnswer);
    OpcionesMenu.crear("Yes", letras, 290, 305, kAnswer);
    OpcionesMenu.update();
  }
  frame.BuildMarker(marca1, marca2, 0.5f);
  // The title glows are built only when all four pictures loaded.
  if (titulo && tituloMate && estela && nube) {
    frame.GlowDeTitulos.crear(estela, 80, 90, 0.06f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(estela, 80, 90, 0.1f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(nube, 80, 90, 0.2f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo, 80, 90, 0.09f, 0, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(tituloMate, 80, 90, 0.09f, 0, 1, ALPHABLEND);
  }
  frame.StartOpening(0.15f);
  frame.LoadBeep();
  FlushKeys();
  frame.StepFades();
  frame.StepEffects();
  OpcionesMenu.update();

  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, false};
  hooks.directions = [&] {
    frame.TryDirection(Direction::Down, [&] {
      const int before = Decision;
      // Down stops at Yes instead of wrapping; the lambda reports whether Decision changed, so a
      // press at the limit reports no change.
      Decision = Decision < kYes ? Decision + 1 : kYes;
      return Decision != before;
    });
    frame.TryDirection(Direction::Up, [&] {
      const int before = Decision;
      Decision = Decision > kNo ? Decision - 1 : kNo;
      return Decision != before;
    });
    // The marker row follows the choice: No puts it at 270, Yes at 305, a little off the text rows
    // at 265 and 305.
    AlturaDec = Decision == kNo ? 270 : 305;
  };
  hooks.logicStep = [&] { OpcionesMenu.update(); };
  hooks.draw = [&] {
    if (fondo) DrawImage(fondo, 0, 0, 0);
    frame.Estrellas.renderObjeto();
    frame.MarcaOpciones.Render(150, AlturaDec);
    OpcionesMenu.render();
    // Drawn last so the title lies over the marker where they meet.
    frame.GlowDeTitulos.Render();
  };
  hooks.onConfirm = [&] { frame.StartClosing(0.1f); };
  RunMenuLoop(frame, hooks);

  // No sends the state loop back to the main menu; Yes only sets SalirAlSistema and leaves
  // EstadodeJuego as it was.
  if (Decision == kNo)
    EstadodeJuego = GameState::MainMenu;
  else
    SalirAlSistema = 1;
  return 0;
}
