// The key-definition screen: a list of the seven controls plus "Default" and
// "Exit C Keys", and a grid of keys to give the chosen control. New keys act
// at once; the key file is rewritten when the screen is left.
#include <array>
#include <string>

#include "effects/frlogic.h"
#include "effects/letter_text.h"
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

// The list item under column `h`, row `v`: 1..7 a control, 8 "Default", 0 "Exit C Keys".
int ItemAt(int h, int v) {
  if (h == 1) return v;
  if (h == 2) return v < 4 ? 4 + v : 8;
  return 0;
}

void PlayFresh(const TSound& sound, TChannel& channel) {
  if (!sound) return;
  channel = CueSound(sound);
  SetChannelVolume(channel, Volumen_FX);
  ResumeChannel(channel);
}

}  // namespace

int ConfigureKey() {
  ScreenFrame frame;
  int EstadoConfigure = 1;  // 1 the control list, 2 the key grid
  TgeneraTeclado Botones;
  frame.LockDirections();
  int AvanceHorizontal = 0, AvanceVertical = 0, MaximoHorizontal = 9, MinimoHorizontal = 0;

  TImage letras = LoadLetterSheet();
  TImage fondo = LoadImage(asset::gfx_menus::keyfondo);
  TImage marca1 = LoadImage(asset::gfx_menus::marca1);
  TImage marca2 = LoadImage(asset::gfx_menus::marca2);
  TImage titulo1 = LoadImage(asset::gfx_menus::configureKeye1);
  TImage titulo2 = LoadImage(asset::gfx_menus::configureKeye2);
  TImage titulo = LoadImage(asset::gfx_menus::configureKey);
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  frame.BeepMenu = LoadSound(asset::sounds::beep, 0);
  TSound click = LoadSound(asset::sounds::click, 0);
  TChannel clickchannel;

  int HorizontalControlSelection = 1, VerticalControlSelection = 1;
  int ControlActualizable = 1;

  if (marca1) MidHandleImage(marca1);
  if (marca2) MidHandleImage(marca2);
  if (titulo1 && titulo) {
    frame.GlowDeTitulos.crear(titulo1, 80, -30, 0.06f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo1, 80, -30, 0.02f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo2, 80, -30, 0.1f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo, 80, -30, 1, 0, 1, ALPHABLEND);
  }
  frame.BuildStarField(estrella);

  std::array<TTextoGrafico, 7> labels, names;
  TTextoGrafico defaultText, exitText;
  auto buildName = [&](int i) {
    ClearList(names[i].listaFrase);
    if (letras)
      names[i].crear(ReturnKeyName(*kControls[i]), letras, kPlaces[i].nameX, kPlaces[i].y, 0.3f, 0.3f, 0.1f, 2, 64,
                     64, 1, 1, 0, 255, 10);
  };
  if (letras) {
    auto label = [&](TTextoGrafico& t, const char* s, float x, float y) {
      t.crear(s, letras, x, y, 0.3f, 0.3f, 0.1f, 2, 64, 64, 1, 1, 210, 100, 10);
    };
    for (int i = 0; i < 7; ++i) {
      label(labels[i], kPlaces[i].label, kPlaces[i].labelX, kPlaces[i].y);
      buildName(i);
    }
    label(defaultText, "Default", 252, 170);
    label(exitText, "Exit C Keys", 490, 170);
  }
  frame.BuildMarker(marca1, marca2, 0.4f);
  auto stepTexts = [&] {
    defaultText.update();
    exitText.update();
    for (TTextoGrafico& t : labels) t.update();
    for (TTextoGrafico& t : names) t.update();
  };
  for (int i = 0; i < 7; ++i) {
    labels[i].update();
    names[i].update();
  }
  frame.StepEffects();
  Botones.Crear();
  frame.StartOpening(0.15f);
  FlushKeys();
  ScreenFrame::StampClock();
  frame.StepFades();
  frame.StepEffects();
  stepTexts();
  Botones.update(AvanceHorizontal, EstadoConfigure);

  // Direction steps of the control list; the beep only on a change.
  auto listStep = [&](Direction d) {
    const int h = HorizontalControlSelection, v = VerticalControlSelection;
    switch (d) {
      case Direction::Right:
        if (HorizontalControlSelection < 3) ++HorizontalControlSelection;
        if (HorizontalControlSelection == 3) VerticalControlSelection = 4;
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
  };
  // Direction steps of the key grid: rows end without wrapping, and down
  // from the short last row's gap lands on its last key.
  auto gridStep = [&](Direction d) {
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
  };

  float posicionX = kMarkerX[0], posicionY = kMarkerY[0];
  while (frame.OpcionElegida == 0) {
    FRlogic::update();
    frame.SampleJoystick(JoystickAxes{true, true});
    Cls();
    MaximoHorizontal = kRowLast[AvanceVertical];
    for (Direction d : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
      frame.TryDirection(d, [&] {
        if (EstadoConfigure == 1) {
          if (listStep(d)) frame.Beep();
        } else if (gridStep(d)) {
          PlayFresh(click, clickchannel);
        }
        return false;  // the sound is already chosen above
      });
    }
    posicionX = kMarkerX[HorizontalControlSelection - 1];
    posicionY = kMarkerY[VerticalControlSelection - 1];
    ControlActualizable = ItemAt(HorizontalControlSelection, VerticalControlSelection);

    if (FRlogic::LogicTick == 1) {
      frame.StepFades();
      frame.StepEffects();
      stepTexts();
    }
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
    frame.DrawFades();
    Flip(-1);

    if (frame.ConfirmPressed(true)) {
      if (ControlActualizable == 0) frame.StartClosing(0.1f);
      if (EstadoConfigure == 1) {
        if (ControlActualizable >= 1 && ControlActualizable <= 7 && frame.FadeIn.faderActivo == 0 &&
            frame.Fadeout.faderActivo == 0) {
          EstadoConfigure = 2;
        } else if (ControlActualizable == 8) {
          for (int i = 0; i < 7; ++i) {
            *kControls[i] = kDefaults[i];
            buildName(i);
          }
        }
      } else {
        *kControls[ControlActualizable - 1] = Botones.keyActivaId;
        buildName(ControlActualizable - 1);
        EstadoConfigure = 1;
      }
    }
    frame.CheckClosed();
  }

  // Only a writable folder gets the file; otherwise the keys last until the
  // program ends.
  GuardarTeclas();
  EstadodeJuego = 1;
  return 0;
}
