// The main menu: title art with its glows, five items, the menu music, and
// the display switch on F10.
#include "effects/letter_text.h"
#include "frontend/screen_frame.h"
#include "frontend/screens.h"
#include "state/assets.h"
#include "state/globals.h"
#include "state/display_switch.h"

namespace {

constexpr int kF10 = 121;

struct MenuItem {
  const char* text;
  float x, y;  // y is also the row the marker follows
  int nextState;
};
constexpr MenuItem kItems[5] = {
    {"Start Game", 255, 260, 3}, {"Options", 280, 285, 4},    {"Define Keys", 250, 310, 2},
    {"Score Table", 250, 335, 5}, {"Exit Game", 265, 360, 6},
};

}  // namespace

int Menu_Principal() {
  ScreenFrame frame;
  TImage titulo = LoadImage(asset::gfx_menus::titulob);
  TImage estela = LoadImage(asset::gfx_menus::estelaTitulo);
  TImage glint = LoadImage(asset::gfx_menus::glintGlow);
  TImage pebble = LoadImage(asset::gfx_menus::PebbleGlow);
  TImage marca1 = LoadImage(asset::gfx_menus::marca1);
  TImage marca2 = LoadImage(asset::gfx_menus::marca2);
  TImage web = LoadImage(asset::gfx_menus::web);
  TImage fondo = LoadImage(asset::gfx_menus::fondomenu);
  TImage planetas = LoadImage(asset::gfx_menus::planetas);
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  TImage letras = LoadLetterSheet();
  TSound musica = LoadSound(asset::bso::menu, 1);
  frame.LoadBeep();

  // The music starts before the fade-in and falls with the closing fade.
  float TempVolumen = Volumen_Musica;
  TChannel MenuCanal;
  if (musica) {
    MenuCanal = CueSound(musica);
    SetChannelVolume(MenuCanal, TempVolumen);
    ResumeChannel(MenuCanal);
  }

  for (const TImage* centred : {&titulo, &estela, &glint, &pebble, &marca1, &marca2, &web})
    if (*centred) MidHandleImage(*centred);

  frame.BuildStarField(estrella);
  if (titulo && estela && glint && pebble) {
    struct Layer {
      const TImage& image;
      float x, speed;
      int pulses, blend;
    };
    const Layer layers[] = {
        {estela, 320, 0.09f, 1, LIGHTBLEND}, {estela, 320, 0.04f, 1, LIGHTBLEND}, {estela, 320, 0.1f, 1, LIGHTBLEND},
        {glint, 320, 0.06f, 1, LIGHTBLEND},  {glint, 320, 0.09f, 1, LIGHTBLEND},  {pebble, 320, 0.1f, 1, LIGHTBLEND},
        {pebble, 320, 0.07f, 1, LIGHTBLEND}, {titulo, 320, 0.05f, 0, ALPHABLEND}, {titulo, 321, 0.05f, 0, ALPHABLEND},
    };
    for (const Layer& l : layers) frame.GlowDeTitulos.crear(l.image, l.x, 140, l.speed, l.pulses, 0.75f, l.blend);
  }
  TTextoGrafico OpcionesMenu;
  if (letras)
    for (const MenuItem& item : kItems)
      OpcionesMenu.crear(item.text, letras, item.x, item.y, 0.4f, 0.4f, 0.1f, 2, 64, 64, 1, 1, 0, 255, 0);
  frame.BuildMarker(marca1, marca2, 0.5f);

  int NivelDeMenu = 1;
  float AlturaOpcion = 260;
  FlushKeys();
  frame.LockDirections();
  ScreenFrame::StampClock();
  frame.StartOpening(0.12f);
  FlushKeys();
  frame.StepFades();
  frame.StepEffects();
  OpcionesMenu.update();

  bool fadeoutStepping = false;
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, false};
  // Tested first on every frame, also during either fade.
  hooks.beforeClock = [] {
    if (KeyHit(kF10)) WindowFullScreenSwap();
  };
  hooks.directions = [&] {
    frame.TryDirection(Direction::Down, [&] {
      NivelDeMenu = NivelDeMenu == 5 ? 1 : NivelDeMenu + 1;
      return true;
    });
    frame.TryDirection(Direction::Up, [&] {
      NivelDeMenu = NivelDeMenu == 1 ? 5 : NivelDeMenu - 1;
      return true;
    });
    AlturaOpcion = kItems[NivelDeMenu - 1].y;
    // The logic step below advances the closing fade only if it runs now.
    fadeoutStepping = frame.Fadeout.faderActivo == 1;
  };
  hooks.logicStep = [&] {
    if (fadeoutStepping) TempVolumen *= 0.8f;
    if (MenuCanal) SetChannelVolume(MenuCanal, TempVolumen);
    OpcionesMenu.update();
  };
  hooks.draw = [&] {
    SetScale(1, 1);
    if (fondo) DrawImage(fondo, 0, 0, 0);
    frame.Estrellas.renderObjeto();
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    if (planetas) DrawImage(planetas, 0, 0, 0);
    frame.GlowDeTitulos.Render();
    frame.MarcaOpciones.Render(320, AlturaOpcion + 5);
    OpcionesMenu.render();
    SetBlend(LIGHTBLEND);
    SetAlpha(0.5);
    SetScale(1, 1);
    if (web) DrawImage(web, 320, 440, 0);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
  };
  hooks.onConfirm = [&] { frame.StartClosing(0.09f); };
  RunMenuLoop(frame, hooks);

  frame = ScreenFrame();
  OpcionesMenu = TTextoGrafico();
  titulo = estela = glint = pebble = marca1 = marca2 = web = fondo = planetas = estrella = letras = nullptr;
  musica = nullptr;
  if (MenuCanal) {
    SetChannelVolume(MenuCanal, 0);
    StopChannel(MenuCanal);
    MenuCanal = nullptr;
  }
  EstadodeJuego = kItems[NivelDeMenu - 1].nextState;
  FlushKeys();
  return 0;
}
