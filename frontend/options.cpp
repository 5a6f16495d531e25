// The options screen: music and effects volumes in eleven levels each, a
// switch for two looping test sounds, and the way back to the main menu.
#include <algorithm>
#include <array>
#include <string>

#include "effects/letter_text.h"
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

int LevelOf(float volume) { return int(volume * 10); }

}  // namespace

int Options() {
  ScreenFrame frame;
  int opcionVertical = 1;  // 1 music, 2 effects, 3 test sounds, 4 exit
  int VolumenMusicaTemp = LevelOf(Volumen_Musica);
  int VolumenFXTemp = LevelOf(Volumen_FX);
  int TestValue = 1;  // 1 off, 2 on

  TImage letras = LoadLetterSheet();
  TImage marca1 = LoadImage(asset::gfx_menus::marca1);
  TImage marca2 = LoadImage(asset::gfx_menus::marca2);
  TImage titulo = LoadImage(asset::gfx_menus::options);
  TImage estela1 = LoadImage(asset::gfx_menus::optionsEstela1);
  TImage estela2 = LoadImage(asset::gfx_menus::optionsEstela2);
  TImage fondo = LoadImage(asset::gfx_menus::fondoOptionsb);
  frame.LockDirections();

  auto text = [&](TTextoGrafico& t, const std::string& s, float x, float y, float scale, int r, int g, int b) {
    t.crear(s, letras, x, y, scale, scale, 0.1f, 2, 64, 64, 1, 1, r, g, b);
  };
  TTextoGrafico MusicVolumeGC, MusicFXGC, Testing, MmainMenu, Instrucc, ON, OFF;
  std::array<TTextoGrafico, 11> Vniveles, Fniveles;
  text(MusicVolumeGC, "Music Volume ", 120, 180, 0.4f, 0, 255, 0);
  text(MusicFXGC, "Sound Effects Volume ", 120, 220, 0.4f, 0, 255, 0);
  if (letras) {
    for (int level = 0; level <= 10; ++level) {
      const std::string digits = std::string(level < 10 ? "0" : "").append(std::to_string(level));
      text(Vniveles[level], digits, 480, 180, 0.5f, 210, 100, 10);
      text(Fniveles[level], digits, 480, 220, 0.5f, 210, 100, 10);
    }
    text(Testing, "Test sound and music  ", 120, 260, 0.4f, 0, 255, 0);
    text(ON, "ON", 480, 260, 0.5f, 210, 100, 10);
    text(OFF, "OFF", 480, 260, 0.5f, 210, 100, 10);
    text(MmainMenu, "Exit Options Menu  ", 160, 340, 0.4f, 0, 255, 0);
    text(Instrucc, "Up Down Select Option    Left Right Change Values ", 25, 400, 0.32f, 100, 100, 255);
  }
  if (titulo && estela1 && estela2) {
    frame.GlowDeTitulos.crear(estela1, 80, 20, 0.06f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(estela1, 80, 20, 0.09f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(estela2, 80, 20, 0.15f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(estela2, 80, 20, 0.07f, 1, 1, LIGHTBLEND);
    frame.GlowDeTitulos.crear(titulo, 80, 20, 1.0f, 0, 1, ALPHABLEND);
  }

  TSound testMusic = LoadSound(asset::bso::testLoop, 1);
  TSound testFx = LoadSound(asset::sounds::testLoopFX, 1);
  float TempFXsound = Volumen_FX;
  float TempMcsound = Volumen_Musica;

  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  frame.BuildStarField(estrella);
  frame.LoadBeep();
  // Both test loops wait paused until the player switches them on.
  TChannel channelTestMusic, channelTestFx;
  if (testMusic) {
    channelTestMusic = CueSound(testMusic);
    SetChannelVolume(channelTestMusic, Volumen_Musica);
  }
  if (testFx) {
    channelTestFx = CueSound(testFx);
    SetChannelVolume(channelTestFx, Volumen_FX);
  }
  if (marca1 && marca2) {
    frame.MarcaOpciones.crear(marca1, 0.09f, 1, 1, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca1, 0.06f, 1, 1, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca2, 0.2f, 1, 1, LIGHTBLEND);
  }
  int AlturaDec = kRowY[0];

  frame.StartOpening(0.15f);
  ScreenFrame::StampClock();
  FlushKeys();
  frame.StepFades();
  frame.StepEffects();
  for (TTextoGrafico* t : {&MusicVolumeGC, &MusicFXGC, &Testing, &Instrucc, &MmainMenu}) t->update();
  for (int level = 0; level <= 10; ++level) {
    Vniveles[level].update();
    Fniveles[level].update();
  }
  OFF.update();
  ON.update();

  auto changeRow = [&](int delta) {
    opcionVertical += delta;
    if (opcionVertical == 5) opcionVertical = 1;
    if (opcionVertical == 0) opcionVertical = 4;
    return true;
  };
  auto changeValue = [&](int delta) {
    if (opcionVertical == 1) VolumenMusicaTemp = std::clamp(VolumenMusicaTemp + delta, 0, 10);
    if (opcionVertical == 2) VolumenFXTemp = std::clamp(VolumenFXTemp + delta, 0, 10);
    if (opcionVertical == 3) {
      TestValue = std::clamp(TestValue + delta, 1, 2);
      // Pressed again at its limit the switch still pauses or resumes.
      for (const TChannel& c : {channelTestMusic, channelTestFx}) {
        if (!c) continue;
        if (delta < 0)
          PauseChannel(c);
        else
          ResumeChannel(c);
      }
    }
    return false;  // values change silently
  };

  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, true};
  hooks.directions = [&] {
    frame.TryDirection(Direction::Down, [&] { return changeRow(1); });
    frame.TryDirection(Direction::Up, [&] { return changeRow(-1); });
    frame.TryDirection(Direction::Left, [&] { return changeValue(-1); });
    frame.TryDirection(Direction::Right, [&] { return changeValue(1); });
  };
  hooks.logicStep = [&] {
    for (TTextoGrafico* t : {&MusicVolumeGC, &MusicFXGC, &Testing, &Instrucc, &MmainMenu}) t->update();
    Vniveles[VolumenMusicaTemp].update();
    Volumen_Musica = kLevelVolume[VolumenMusicaTemp];
    Fniveles[VolumenFXTemp].update();
    Volumen_FX = kLevelVolume[VolumenFXTemp];
    (TestValue == 1 ? OFF : ON).update();
  };
  hooks.draw = [&] {
    // The test loops follow the volumes and fall with the closing fade.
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

    if (fondo) DrawImage(fondo, 0, 0, 0);
    frame.Estrellas.renderObjeto();
    for (TTextoGrafico* t : {&MusicVolumeGC, &MusicFXGC, &Testing, &Instrucc, &MmainMenu}) t->render();
    frame.GlowDeTitulos.Render();
    AlturaDec = kRowY[opcionVertical - 1];
    frame.MarcaOpciones.Render(-10, float(AlturaDec - 15));
    Vniveles[VolumenMusicaTemp].render();
    Fniveles[VolumenFXTemp].render();
    (TestValue == 1 ? OFF : ON).render();
  };
  hooks.mayConfirm = [&] { return opcionVertical == 4; };
  hooks.onConfirm = [&] { frame.StartClosing(0.1f); };
  RunMenuLoop(frame, hooks);

  EstadodeJuego = 1;
  return 0;
}
