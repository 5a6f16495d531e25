// The key-definition screen: a list of the seven controls plus "Default" and
// "Exit C Keys", and a grid of keys to give the chosen control. New keys act
// at once; the key file is rewritten when the screen is left.
#include <array>
#include <string>

#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "effects/start_sound.h"
#include "frontend/key_grid.h"
#include "frontend/key_names.h"
#include "frontend/screen_frame.h"
#include "frontend/screens.h"
#include "state/assets.h"
#include "state/globals.h"
#include "records/key_file.h"

namespace {

// The seven controls in list order (ControlActualizable 1..7).
int* const kControls[7] = {&TeclaUp, &TeclaDown, &TeclaLeft, &Teclaright, &disparo1, &disparo2, &disparo3};
constexpr int kDefaults[7] = {DEFAULT_UP,      DEFAULT_DOWN,    DEFAULT_LEFT,   DEFAULT_RIGHT,
                              DEFAULT_BUTTON1, DEFAULT_BUTTON2, DEFAULT_BUTTON3};
struct ControlPlace {
  const char* label;
  float labelX, nameX, y;
};
constexpr ControlPlace kPlaces[7] = {
    {"UP", 30, 90, 110},       {"down", 30, 90, 130},     {"left", 30, 90, 150},     {"Right", 30, 90, 170},
    {"Button1", 252, 335, 110}, {"Button2", 252, 335, 130}, {"Button3", 252, 335, 150},
};
constexpr float kMarkerX[3] = {105, 327, 550};
constexpr float kMarkerY[4] = {115, 135, 155, 175};
constexpr int kRowLast[5] = {9, 19, 29, 39, 47};

constexpr LetterStyle kLabel{.scale = 0.3f, .colour = kValueOrange};
constexpr LetterStyle kKeyName{.scale = 0.3f, .colour = {0, 255, 10}};

// EstadoConfigure: which half of the screen takes the directions and confirm.
enum : int { kControlList = 1, kKeyGrid = 2 };
// ControlActualizable beyond the seven controls (1..7).
enum : int { kExitItem = 0, kDefaultItem = 8 };

// The list item under column `h`, row `v`: 1..7 a control, 8 "Default", 0 "Exit C Keys".
int ItemAt(int h, int v) {
  if (h == 1) return v;
  if (h == 2) return v < 4 ? 4 + v : kDefaultItem;
  return kExitItem;
}

struct KeyScreen {
  ScreenFrame frame;
  int EstadoConfigure = kControlList;
  TgeneraTeclado Botones;
  // The list: selected column 1..3 and row 1..4, the item under them, and
  // where the marker is drawn.
  int HorizontalControlSelection = 1, VerticalControlSelection = 1;
  int ControlActualizable = 1;
  float posicionX = kMarkerX[0], posicionY = kMarkerY[0];
  // The grid: highlighted index 0..47, its row 0..4 and the row's first and
  // last index.
  int AvanceHorizontal = 0, AvanceVertical = 0, MaximoHorizontal = 9, MinimoHorizontal = 0;

  TImage letras, fondo, marca1, marca2, titulo1, titulo2, titulo, estrella;
  TSound click;
  TChannel clickchannel;
  std::array<TTextoGrafico, 7> labels, names;  // by control, in list order
  TTextoGrafico defaultText, exitText;

  void Enter();
  void BuildTexts();
  void BuildName(int i);
  void StepTexts();
  bool ListStep(Direction d);
  bool GridStep(Direction d);
  void Directions();
  void Draw();
  void Confirm();
};

void KeyScreen::Enter() {
  frame.LockDirections();
  letras = LoadLetterSheet();
  fondo = LoadImage(asset::gfx_menus::keyfondo);
  marca1 = LoadImage(asset::gfx_menus::marca1);
  marca2 = LoadImage(asset::gfx_menus::marca2);
  titulo1 = LoadImage(asset::gfx_menus::configureKeye1);
  titulo2 = LoadImage(asset::gfx_menus::configureKeye2);
  titulo = LoadImage(asset::gfx_menus::configureKey);
  estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  frame.BeepMenu = LoadSound(asset::sounds::beep, 0);
  click = LoadSound(asset::sounds::click, 0);

  if (marca1) MidHandleImage(marca1);
  if (marca2) MidHandleImage(marca2);
  if (titulo1 && titulo) {
    frame.GlowDeTitulos.crear(titulo1, 80, -30, 0.06f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo1, 80, -30, 0.02f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo2, 80, -30, 0.1f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo, 80, -30, 1, 0, 1, ALPHABLEND);
  }
  frame.BuildStarField(estrella);
  BuildTexts();
  frame.BuildMarker(marca1, marca2, 0.4f);
  for (int i = 0; i < 7; ++i) {
    labels[i].update();
    names[i].update();
  }
  frame.StepEffects();
  Botones.Crear();
  frame.StartOpening(0.15f);
  FlushKeys();  // a press made on the previous screen is not seen here
  ScreenFrame::StampClock();
  frame.StepFades();
  frame.StepEffects();
  StepTexts();
  Botones.update(AvanceHorizontal, EstadoConfigure);
}

void KeyScreen::BuildTexts() {
  if (!letras) return;
  for (int i = 0; i < 7; ++i) {
    labels[i].crear(kPlaces[i].label, letras, kPlaces[i].labelX, kPlaces[i].y, kLabel);
    BuildName(i);
  }
  defaultText.crear("Default", letras, 252, 170, kLabel);
  exitText.crear("Exit C Keys", letras, 490, 170, kLabel);
}

// The name of control `i`'s key, built afresh.
void KeyScreen::BuildName(int i) {
  ClearList(names[i].listaFrase);
  if (letras) names[i].crear(ReturnKeyName(*kControls[i]), letras, kPlaces[i].nameX, kPlaces[i].y, kKeyName);
}

void KeyScreen::StepTexts() {
  defaultText.update();
  exitText.update();
  for (TTextoGrafico& t : labels) t.update();
  for (TTextoGrafico& t : names) t.update();
}

// Moves the list selection; true when it changed in a way that beeps.
bool KeyScreen::ListStep(Direction d) {
  const int h = HorizontalControlSelection, v = VerticalControlSelection;
  switch (d) {
    case Direction::Right:
      if (HorizontalControlSelection < 3) ++HorizontalControlSelection;
      if (HorizontalControlSelection == 3) VerticalControlSelection = 4;  // column 3 is "Exit C Keys" only
      return HorizontalControlSelection != h;
    case Direction::Left:
      if (HorizontalControlSelection > 1) --HorizontalControlSelection;
      return HorizontalControlSelection != h;
    case Direction::Up:
      if (VerticalControlSelection > 1 && HorizontalControlSelection < 3) --VerticalControlSelection;
      return VerticalControlSelection != v;
    case Direction::Down:
      if (VerticalControlSelection < 4) ++VerticalControlSelection;
      return VerticalControlSelection != v && HorizontalControlSelection < 3;
  }
  return false;
}

// Moves the grid highlight; true when it changed. Rows end without
// wrapping, and down into the short last row's gap lands on its last key.
bool KeyScreen::GridStep(Direction d) {
  const int index = AvanceHorizontal, row = AvanceVertical;
  switch (d) {
    case Direction::Right:
      if (AvanceHorizontal < MaximoHorizontal) ++AvanceHorizontal;
      return AvanceHorizontal != index;
    case Direction::Left:
      if (AvanceHorizontal > MinimoHorizontal) --AvanceHorizontal;
      return AvanceHorizontal != index;
    case Direction::Up:
      if (AvanceVertical > 0) {
        --AvanceVertical;
        AvanceHorizontal -= 10;
        MinimoHorizontal -= 10;
      }
      return AvanceVertical != row;
    case Direction::Down:
      if (AvanceVertical < 4) {
        ++AvanceVertical;
        AvanceHorizontal += 10;
        MinimoHorizontal += 10;
        if (AvanceHorizontal > 47) {
          AvanceHorizontal = 47;
          AvanceVertical = 4;
        }
      }
      return AvanceVertical != row;
  }
  return false;
}

// Right, left, up, down, acting on the list or the grid: the list beeps,
// the grid clicks. Then the marker follows the list selection.
void KeyScreen::Directions() {
  MaximoHorizontal = kRowLast[AvanceVertical];
  for (Direction d : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
    frame.TryDirection(d, [&] {
      if (EstadoConfigure == kControlList) {
        if (ListStep(d)) frame.Beep();
      } else if (GridStep(d) && click) {
        ReplaceSound(clickchannel, click, Volumen_FX);
      }
      return false;  // the sound is already chosen above
    });
  }
  posicionX = kMarkerX[HorizontalControlSelection - 1];
  posicionY = kMarkerY[VerticalControlSelection - 1];
  ControlActualizable = ItemAt(HorizontalControlSelection, VerticalControlSelection);
}

void KeyScreen::Draw() {
  Botones.update(AvanceHorizontal, EstadoConfigure);
  if (fondo) DrawImage(fondo, 0, 0, 0);
  SetAlpha(1);
  frame.Estrellas.renderObjeto();
  Botones.render();
  frame.MarcaOpciones.Render(posicionX, posicionY);
  SetAlpha(1);
  defaultText.render();
  for (int i = 4; i < 7; ++i) labels[i].render();
  exitText.render();
  for (int i = 0; i < 4; ++i) labels[i].render();
  for (TTextoGrafico& t : names) t.render();
  frame.GlowDeTitulos.Render();
}

// "Exit C Keys" leaves; in the list a control opens the grid and "Default"
// restores the seven keys; in the grid the highlighted key goes to the
// control and the list returns.
void KeyScreen::Confirm() {
  if (ControlActualizable == kExitItem) frame.StartClosing(0.1f);
  if (EstadoConfigure == kControlList) {
    if (ControlActualizable >= 1 && ControlActualizable <= 7 && frame.FadeIn.faderActivo == 0 &&
        frame.Fadeout.faderActivo == 0) {
      EstadoConfigure = kKeyGrid;
    } else if (ControlActualizable == kDefaultItem) {
      for (int i = 0; i < 7; ++i) {
        *kControls[i] = kDefaults[i];
        BuildName(i);
      }
    }
  } else {
    *kControls[ControlActualizable - 1] = Botones.keyActivaId;
    BuildName(ControlActualizable - 1);
    EstadoConfigure = kControlList;
  }
}

}  // namespace

int ConfigureKey() {
  KeyScreen screen;
  screen.Enter();
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, true};
  hooks.directions = [&] { screen.Directions(); };
  hooks.logicStep = [&] { screen.StepTexts(); };
  hooks.draw = [&] { screen.Draw(); };
  hooks.onConfirm = [&] { screen.Confirm(); };
  hooks.confirmNeedsDeadline = true;  // and it renews the deadline
  hooks.flipSync = -1;                // paced by software at the display rate
  RunMenuLoop(screen.frame, hooks);

  // Only a writable folder gets the file; otherwise the keys last until the
  // program ends.
  GuardarTeclas();
  EstadodeJuego = GameState::MainMenu;
  return 0;
}
