// The options screen: music and effects volumes in eleven levels each, a
// switch for two looping test sounds, and the way back to the main menu.
#include <algorithm>
#include <array>
#include <string>

#include "effects/letter_text.h"
#include "effects/start_sound.h"
#include "frontend/screen_frame.h"
#include "frontend/screens.h"
#include "state/assets.h"
#include "state/globals.h"

namespace {

// Level 1 is 0.14 rather than 0.1 so that reading a volume back (x 10,
// truncated) gives the same level for every entry.
constexpr float kLevelVolume[11] = {0.0f,  0.14f, 0.24f, 0.34f, 0.44f, 0.54f,
                                    0.64f, 0.74f, 0.84f, 0.94f, 1.0f};
constexpr int kRowY[4] = {180, 220, 260, 340};

constexpr LetterStyle kRowLabel{.scale = 0.4f, .colour = kItemGreen};
constexpr LetterStyle kValue{.scale = 0.5f, .colour = kValueOrange};
constexpr LetterStyle kHelp{.scale = 0.32f, .colour = {100, 100, 255}};

int LevelOf(float volume) { return int(volume * 10); }

// opcionVertical: the selected row.
enum : int { kMusicRow = 1, kEffectsRow = 2, kTestRow = 3, kExitRow = 4 };
// TestValue: the test sounds' switch.
enum : int { kTestOff = 1, kTestOn = 2 };

struct OptionsScreen {
  ScreenFrame frame;
  int opcionVertical = kMusicRow;
  int VolumenMusicaTemp = LevelOf(Volumen_Musica);  // 0..10
  int VolumenFXTemp = LevelOf(Volumen_FX);          // 0..10
  int TestValue = kTestOff;
  int AlturaDec = kRowY[0];  // y of the selected row
  TImage letras, marca1, marca2, titulo, estela1, estela2, fondo, estrella;
  TSound testMusic, testFx;
  TChannel channelTestMusic, channelTestFx;  // the looping tests, paused until switched on
  float TempMcsound = Volumen_Musica, TempFXsound = Volumen_FX;  // the tests' volumes this frame
  TTextoGrafico MusicVolumeGC, MusicFXGC, Testing, MmainMenu, Instrucc, ON, OFF;
  std::array<TTextoGrafico, 11> Vniveles, Fniveles;  // "00".."10" for each volume

  void Enter();
  void BuildTexts();
  void BuildGlows();
  bool ChangeRow(int delta);
  bool ChangeValue(int delta);
  void Directions();
  void LogicStep();
  void FollowVolumes();
  void Draw();
  // The row labels, drawn and stepped together.
  std::array<TTextoGrafico*, 5> Labels() { return {&MusicVolumeGC, &MusicFXGC, &Testing, &Instrucc, &MmainMenu}; }
  TTextoGrafico& TestSwitch() { return TestValue == kTestOff ? OFF : ON; }
};

void OptionsScreen::Enter() {
  letras = LoadLetterSheet();
  marca1 = LoadImage(asset::gfx_menus::marca1);
  marca2 = LoadImage(asset::gfx_menus::marca2);
  titulo = LoadImage(asset::gfx_menus::options);
  estela1 = LoadImage(asset::gfx_menus::optionsEstela1);
  estela2 = LoadImage(asset::gfx_menus::optionsEstela2);
  fondo = LoadImage(asset::gfx_menus::fondoOptionsb);
  frame.LockDirections();
  BuildTexts();
  BuildGlows();
  testMusic = LoadSound(asset::bso::testLoop, 1);
  testFx = LoadSound(asset::sounds::testLoopFX, 1);
  TempFXsound = Volumen_FX;
  TempMcsound = Volumen_Musica;
  estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  frame.BuildStarField(estrella);
  frame.LoadBeep();
  channelTestMusic = PrepareSound(testMusic, Volumen_Musica);
  channelTestFx = PrepareSound(testFx, Volumen_FX);
  if (marca1 && marca2) {
    frame.MarcaOpciones.crear(marca1, 0.09f, 1, 1, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca1, 0.06f, 1, 1, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca2, 0.2f, 1, 1, LIGHTBLEND);
  }
  AlturaDec = kRowY[0];

  frame.StartOpening(0.15f);
  ScreenFrame::StampClock();
  FlushKeys();
  frame.StepFades();
  frame.StepEffects();
  for (TTextoGrafico* t : Labels()) t->update();
  for (int level = 0; level <= 10; ++level) {
    Vniveles[level].update();
    Fniveles[level].update();
  }
  OFF.update();
  ON.update();
}

void OptionsScreen::BuildTexts() {
  // The two volume labels are made even without the sheet (they draw nothing).
  MusicVolumeGC.crear("Music Volume ", letras, 120, 180, kRowLabel);
  MusicFXGC.crear("Sound Effects Volume ", letras, 120, 220, kRowLabel);
  if (!letras) return;
  for (int level = 0; level <= 10; ++level) {
    const std::string digits{char('0' + level / 10), char('0' + level % 10)};  // "00" .. "10"
    Vniveles[level].crear(digits, letras, 480, 180, kValue);
    Fniveles[level].crear(digits, letras, 480, 220, kValue);
  }
  Testing.crear("Test sound and music  ", letras, 120, 260, kRowLabel);
  ON.crear("ON", letras, 480, 260, kValue);
  OFF.crear("OFF", letras, 480, 260, kValue);
  MmainMenu.crear("Exit Options Menu  ", letras, 160, 340, kRowLabel);
  Instrucc.crear("Up Down Select Option    Left Right Change Values ", letras, 25, 400, kHelp);
}

void OptionsScreen::BuildGlows() {
  if (!(titulo && estela1 && estela2)) return;
  frame.GlowDeTitulos.crear(estela1, 80, 20, 0.06f, 1, 1, LIGHTBLEND);
  frame.GlowDeTitulos.crear(estela1, 80, 20, 0.09f, 1, 1, LIGHTBLEND);
  frame.GlowDeTitulos.crear(estela2, 80, 20, 0.15f, 1, 1, LIGHTBLEND);
  frame.GlowDeTitulos.crear(estela2, 80, 20, 0.07f, 1, 1, LIGHTBLEND);
  frame.GlowDeTitulos.crear(titulo, 80, 20, 1.0f, 0, 1, ALPHABLEND);
}

// Up and down wrap round the four rows, and always beep.
bool OptionsScreen::ChangeRow(int delta) {
  opcionVertical += delta;
  if (opcionVertical == kExitRow + 1) opcionVertical = kMusicRow;
  if (opcionVertical == kMusicRow - 1) opcionVertical = kExitRow;
  return true;
}

// Left and right change the selected row's value, silently.
bool OptionsScreen::ChangeValue(int delta) {
  if (opcionVertical == kMusicRow) VolumenMusicaTemp = std::clamp(VolumenMusicaTemp + delta, 0, 10);
  if (opcionVertical == kEffectsRow) VolumenFXTemp = std::clamp(VolumenFXTemp + delta, 0, 10);
  if (opcionVertical == kTestRow) {
    TestValue = std::clamp<int>(TestValue + delta, kTestOff, kTestOn);
    // Pressed again at its limit the switch still pauses or resumes.
    for (const TChannel& c : {channelTestMusic, channelTestFx}) {
      if (!c) continue;
      if (delta < 0)
        PauseChannel(c);
      else
        ResumeChannel(c);
    }
  }
  return false;
}

void OptionsScreen::Directions() {
  frame.TryDirection(Direction::Down, [&] { return ChangeRow(1); });
  frame.TryDirection(Direction::Up, [&] { return ChangeRow(-1); });
  frame.TryDirection(Direction::Left, [&] { return ChangeValue(-1); });
  frame.TryDirection(Direction::Right, [&] { return ChangeValue(1); });
}

// The texts, and the volumes follow the levels one step after they change.
void OptionsScreen::LogicStep() {
  for (TTextoGrafico* t : Labels()) t->update();
  Vniveles[VolumenMusicaTemp].update();
  Volumen_Musica = kLevelVolume[VolumenMusicaTemp];
  Fniveles[VolumenFXTemp].update();
  Volumen_FX = kLevelVolume[VolumenFXTemp];
  TestSwitch().update();
}

// The test loops follow the volumes and fall with the closing fade.
void OptionsScreen::FollowVolumes() {
  if (frame.Fadeout.FinalDeFade == 0) {
    TempMcsound = Volumen_Musica;
    TempFXsound = Volumen_FX;
  }
  if (frame.Fadeout.faderActivo == 1) {
    TempMcsound = std::max(0.0f, Volumen_Musica - frame.Fadeout.alfa);
    TempFXsound = std::max(0.0f, Volumen_FX - frame.Fadeout.alfa);
  }
  if (channelTestMusic) SetChannelVolume(channelTestMusic, TempMcsound);
  if (channelTestFx) SetChannelVolume(channelTestFx, TempFXsound);
}

void OptionsScreen::Draw() {
  FollowVolumes();
  if (fondo) DrawImage(fondo, 0, 0, 0);
  frame.Estrellas.renderObjeto();
  for (TTextoGrafico* t : Labels()) t->render();
  frame.GlowDeTitulos.Render();
  AlturaDec = kRowY[opcionVertical - 1];
  frame.MarcaOpciones.Render(-10, float(AlturaDec - 15));
  Vniveles[VolumenMusicaTemp].render();
  Fniveles[VolumenFXTemp].render();
  TestSwitch().render();
}

}  // namespace

int Options() {
  OptionsScreen screen;
  screen.Enter();
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, true};
  hooks.directions = [&] { screen.Directions(); };
  hooks.logicStep = [&] { screen.LogicStep(); };
  hooks.draw = [&] { screen.Draw(); };
  hooks.mayConfirm = [&] { return screen.opcionVertical == kExitRow; };
  hooks.onConfirm = [&] { screen.frame.StartClosing(0.1f); };
  RunMenuLoop(screen.frame, hooks);

  EstadodeJuego = GameState::MainMenu;
  return 0;
}
