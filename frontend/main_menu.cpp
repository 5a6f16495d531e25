// The main menu: title art with its glows, five items, the menu music, and
// the display switch on F10.
#include "effects/letter_text.h"
#include "effects/start_sound.h"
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
    {"Start Game", 255, 260, GameState::Playing},   {"Options", 280, 285, GameState::Options},
    {"Define Keys", 250, 310, GameState::DefineKeys}, {"Score Table", 250, 335, GameState::ScoreTable},
    {"Exit Game", 265, 360, GameState::ExitConfirm},
};

struct MainMenuScreen {
  ScreenFrame frame;
  TImage titulo, estela, glint, pebble, marca1, marca2, web, fondo, planetas, estrella, letras;
  TSound musica;
  float TempVolumen = Volumen_Musica;  // the music's volume, falling with the closing fade
  TChannel MenuCanal;
  TTextoGrafico OpcionesMenu;
  int NivelDeMenu = 1;        // the selected item, 1..5
  float AlturaOpcion = 260;   // its row, which the marker follows
  bool fadeoutStepping = false;  // the closing fade runs this frame

  void Enter();
  void BuildGlows();
  void Directions();
  void LogicStep();
  void Draw();
  void Leave();
  int ChosenState() const { return kItems[NivelDeMenu - 1].nextState; }
};

// The menu's pictures, by the member that holds each.
struct MenuPicture {
  TImage MainMenuScreen::*member;
  const char* name;
};
constexpr MenuPicture kPictures[] = {
    {&MainMenuScreen::titulo, asset::gfx_menus::titulob},
    {&MainMenuScreen::estela, asset::gfx_menus::estelaTitulo},
    {&MainMenuScreen::glint, asset::gfx_menus::glintGlow},
    {&MainMenuScreen::pebble, asset::gfx_menus::PebbleGlow},
    {&MainMenuScreen::marca1, asset::gfx_menus::marca1},
    {&MainMenuScreen::marca2, asset::gfx_menus::marca2},
    {&MainMenuScreen::web, asset::gfx_menus::web},
    {&MainMenuScreen::fondo, asset::gfx_menus::fondomenu},
    {&MainMenuScreen::planetas, asset::gfx_menus::planetas},
    {&MainMenuScreen::estrella, asset::gfx_gameover::estrellaazul},
};
constexpr int kMusicFlags = SOUND_LOOP;

void MainMenuScreen::Enter() {
  for (const MenuPicture& p : kPictures) this->*p.member = LoadImage(p.name);
  letras = LoadLetterSheet();
  musica = LoadSound(asset::bso::menu, kMusicFlags);
  frame.LoadBeep();
  // The music starts before the fade-in.
  TempVolumen = Volumen_Musica;
  MenuCanal = StartSound(musica, TempVolumen);

  for (const TImage* centred : {&titulo, &estela, &glint, &pebble, &marca1, &marca2, &web})
    if (*centred) MidHandleImage(*centred);
  frame.BuildStarField(estrella);
  BuildGlows();
  if (letras)
    for (const MenuItem& item : kItems)
      OpcionesMenu.crear(item.text, letras, item.x, item.y, {.scale = 0.4f, .colour = kItemGreen});
  frame.BuildMarker(marca1, marca2, 0.5f);

  NivelDeMenu = 1;
  AlturaOpcion = 260;
  FlushKeys();
  frame.LockDirections();
  ScreenFrame::StampClock();
  frame.StartOpening(0.12f);
  FlushKeys();
  frame.StepFades();
  frame.StepEffects();
  OpcionesMenu.update();
}

// The title over its glows: three trails, two glows per word, the title twice.
void MainMenuScreen::BuildGlows() {
  if (!(titulo && estela && glint && pebble)) return;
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

// Down and up wrap round the five items, and always beep.
void MainMenuScreen::Directions() {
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
}

// The music falls by a fifth on each step of the closing fade.
void MainMenuScreen::LogicStep() {
  if (fadeoutStepping) TempVolumen *= 0.8f;
  if (MenuCanal) SetChannelVolume(MenuCanal, TempVolumen);
  OpcionesMenu.update();
}

void MainMenuScreen::Draw() {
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
}

// Everything is dropped, then the music is silenced and stopped before the
// next screen starts.
void MainMenuScreen::Leave() {
  frame = ScreenFrame();
  OpcionesMenu = TTextoGrafico();
  titulo = estela = glint = pebble = marca1 = marca2 = web = fondo = planetas = estrella = letras = nullptr;
  musica = nullptr;
  if (MenuCanal) {
    SetChannelVolume(MenuCanal, 0);
    StopChannel(MenuCanal);
    MenuCanal = nullptr;
  }
  EstadodeJuego = ChosenState();
  FlushKeys();
}

}  // namespace

void DecodeMainMenuAhead() {
  for (const MenuPicture& p : kPictures) DecodeImageAhead(p.name);
  DecodeImageAhead(asset::gfx::textosgris);  // the letter sheet
  DecodeSoundAhead(asset::bso::menu, kMusicFlags);
  DecodeSoundAhead(asset::sounds::beep);
}

int Menu_Principal(const std::function<void()>& gameChosen) {
  MainMenuScreen screen;
  screen.Enter();
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, false};
  // Tested first on every frame, also during either fade.
  hooks.beforeClock = [] {
    if (KeyHit(kF10)) WindowFullScreenSwap();
  };
  hooks.directions = [&] { screen.Directions(); };
  hooks.logicStep = [&] { screen.LogicStep(); };
  hooks.draw = [&] { screen.Draw(); };
  hooks.onConfirm = [&] {
    screen.frame.StartClosing(0.09f);
    if (gameChosen && screen.ChosenState() == GameState::Playing) gameChosen();
  };
  RunMenuLoop(screen.frame, hooks);
  screen.Leave();
  return 0;
}
