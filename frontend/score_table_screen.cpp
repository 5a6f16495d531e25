/*
 * Shows the ten rows of the in-memory score table with two choices below them and, when the left
 * choice is confirmed, uploads row 1 after the screen has closed. AddRowTexts lays out each row's
 * figures as graphic texts. ScoreTable builds the title glows, headers, rows, marker and star
 * field, then hands its direction, draw and confirm hooks to RunMenuLoop. UploadBestRow builds the
 * upload string with SubstituteUpload, posts it and reads the reply through ReadUploadAnswer, with
 * the banner screens around the request.
 */
#include "frontend/score_table_screen.h"

#include <utility>

#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "frontend/online_settings.h"
#include "frontend/screen_frame.h"
#include "frontend/upload_messages.h"
#include "state/assets.h"
#include "state/globals.h"
#include "records/scrambling.h"
#include "records/score_table.h"
#include "records/upload_request.h"

namespace {

// Shared with the score server; applied in this order. The first four are
// what the request's escaping would drop, the blank would come out as "_"
// (which a scrambled line may hold itself), the rest are reserved by the
// form encoding or by paths.
constexpr std::pair<char, char> kUploadSubstitutions[14] = {
    {'&', 'a'}, {'%', 'b'}, {'\'', 'c'}, {'"', 'd'}, {' ', 'e'},  {'+', 'f'}, {'=', 'g'},
    {'#', 'h'}, {'?', 'i'}, {';', 'j'},  {'/', 'k'}, {'\\', 'l'}, {'<', 'm'}, {'>', 'n'},
};

// Row n sits at kRowY + kRowPitch * n, so row 1 is at 135 and row 10 at 378. The column headers go
// 35 above the first row.
constexpr int kRowY = 135;
constexpr int kRowPitch = 27;
constexpr float kUploadX = -10, kExitX = 320, kMarkerY = 419;

void AddRowTexts(TTextoGrafico& texts, const TImage& letras, const TtablaDeScores& score) {
  auto add = [&](const std::string& t, float x, float y, int r, int g, int b) {
    texts.crear(t, letras, x, y, {.colour = {r, g, b}});
  };
  for (int n = 0; n < 10; ++n) {
    const float y = float(kRowY + kRowPitch * n);
    const bool best = n == 0;
    // Row 1 takes pale yellow for both colour sets. The other rows take orange for name and score
    // and green for position, level and wave.
    const int c1[3] = {best ? 255 : 210, best ? 255 : 100, best ? 200 : 10};
    const int c2[3] = {best ? 255 : 0, 255, best ? 200 : 0};
    const std::string puesto = std::to_string(score.puesto[n]);
    const std::string puntos = std::to_string(score.puntos[n]);
    const std::string nivel = std::to_string(score.nivel[n]);
    // A two-character figure starts 15 further left, so one- and two-digit positions end at the
    // same x. The level column follows the same rule.
    add(puesto, puesto.size() == 2 ? 35 : 50, y, c2[0], c2[1], c2[2]);
    add(score.Nombre[n], 100, y, c1[0], c1[1], c1[2]);
    // Right-aligns the score within ten digit widths of 15: a five-digit score such as 12345
    // starts at 325 + 15 * 5 = 400.
    add(puntos, float(325 + 15 * (10 - int(puntos.size()))), y, c1[0], c1[1], c1[2]);
    add(nivel, nivel.size() == 2 ? 510 : 525, y, c2[0], c2[1], c2[2]);
    add(std::to_string(score.wave[n]), 575, y, c2[0], c2[1], c2[2]);
  }
}

}  // namespace

// Each pair replaces every occurrence of its character, pair by pair in table order, so "X&Y Z"
// becomes "XaYeZ".
std::string SubstituteUpload(const std::string& scrambled) {
  std::string text = scrambled;
  for (const auto& [from, to] : kUploadSubstitutions)
    for (char& c : text)
      if (c == from) c = to;
  return text;
}

// Maps each letter back to its punctuation in the same table order, so "XaYeZ" gives back "X&Y Z".
// The input is restored only when it held none of the target letters before substitution.
std::string UnsubstituteUpload(const std::string& sent) {
  std::string text = sent;
  for (const auto& [from, to] : kUploadSubstitutions)
    for (char& c : text)
      if (c == to) c = from;
  return text;
}

// Each line read replaces the previous value, so a reply of "0", then "1", then an empty line
// yields 1.
int ReadUploadAnswer(const TStream& stream) {
  int enviado = 0;
  if (!stream) return enviado;
  // The end of the stream reads as an empty line.
  for (std::string line = ReadLine(stream); !line.empty(); line = ReadLine(stream)) enviado = TextToInt(line);
  return enviado;
}

// Sending returns only once its banner is fully shown, so the blocking request runs with the
// banner on screen. SendingOFF then covers the banner before the success or failure screen waits
// for a confirm.
bool UploadBestRow(TtablaDeScores& score) {
  Sending();
  // Only row 1 (index 0) is sent. Its name, score, level and wave form one line, which is
  // scrambled and then substituted.
  const std::string line = score.creaCadenaSimple(score.Nombre[0], score.puntos[0], score.nivel[0], score.wave[0]);
  const std::string cadena = SubstituteUpload(generarCodigo(line));
  int enviado = 0;
  {
    TStream reply = SendPoGdata(kScoreServerHost, kScoreServerPath, kScoreServerPort, METHOD_POST,
                                {"juego", kScoreGameId, "cadena", cadena});
    enviado = ReadUploadAnswer(reply);
  }  // releasing the stream closes the connection
  SendingOFF();
  if (enviado == 1)
    Sended();
  else
    NotSended();
  return enviado == 1;
}

int ScoreTable(std::shared_ptr<TtablaDeScores> score, int /*cdrom*/) {
  // The rows shown are those in memory: they agree with the score file after
  // every rewrite, so the file is not read again here.
  ScreenFrame frame;
  TImage letras = LoadLetterSheet();
  TImage marca1 = LoadImage(asset::gfx_menus::marca1);
  TImage marca2 = LoadImage(asset::gfx_menus::marca2);
  frame.LockDirections();
  int AvanceHorizontal = 2;
  TImage fondo = LoadImage(asset::gfx_menus::fondoscore);
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  TImage beste1 = LoadImage(asset::gfx_menus::beste1);
  TImage beste2 = LoadImage(asset::gfx_menus::beste2);
  TImage best = LoadImage(asset::gfx_menus::best);
  // The four title layers are made only when all three pictures loaded. A missing picture leaves
  // the title out rather than half built.
  if (beste1 && beste2 && best) {
    frame.GlowDeTitulos.crear(beste1, 135, -20, 0.06f, 1, 0.8f, LIGHTBLEND);
    frame.GlowDeTitulos.crear(beste1, 135, -20, 0.02f, 1, 0.8f, LIGHTBLEND);
    frame.GlowDeTitulos.crear(beste2, 135, -20, 0.1f, 1, 0.8f, LIGHTBLEND);
    frame.GlowDeTitulos.crear(best, 135, -20, 1, 0, 0.8f, ALPHABLEND);
  }
  TTextoGrafico OpcionesMenu;
  if (letras) {
    // Column headers go 35 above the first row, at x positions that match the row columns.
    for (auto [t, x] : {std::pair<const char*, float>{"name", 100}, {"score", 390}, {"Lv", 520}, {"wv", 569}})
      OpcionesMenu.crear(t, letras, x, kRowY - 35, {.colour = kTitleMagenta});
  }
  frame.BuildStarField(estrella);
  if (letras) {
    AddRowTexts(OpcionesMenu, letras, *score);
    OpcionesMenu.crear("Upload Hi score", letras, 45, 420, {.colour = kItemGreen});
    OpcionesMenu.crear("Exit score table", letras, 370, 420, {.colour = kItemGreen});
    OpcionesMenu.update();
  }
  // This screen's marker uses six glows, against BuildMarker's four.
  if (marca1 && marca2) {
    frame.MarcaOpciones.crear(marca2, 0.1f, 1, 0.5f, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca1, 0.09f, 1, 0.5f, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca1, 0.06f, 1, 0.5f, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca1, 0.05f, 1, 0.5f, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca2, 0.2f, 1, 0.5f, LIGHTBLEND);
    frame.MarcaOpciones.crear(marca2, 0.06f, 1, 0.5f, LIGHTBLEND);
  }
  frame.StartOpening(0.15f);
  frame.LoadBeep();
  ScreenFrame::StampClock();
  frame.StepFades();
  frame.StepEffects();
  OpcionesMenu.update();

  int subircodigo = 0;
  float posxmenu = 0;
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{false, true};
  hooks.directions = [&] {
    // std::exchange stores the new choice and returns the old one, so the step reports a change,
    // and TryDirection beeps, only when the selection actually moved. A choice of 1 is Upload and
    // 2 is Exit.
    frame.TryDirection(Direction::Left, [&] { return std::exchange(AvanceHorizontal, 1) != 1; });
    frame.TryDirection(Direction::Right, [&] { return std::exchange(AvanceHorizontal, 2) != 2; });
    // The marker follows the choice: x -10 under Upload, 320 under Exit.
    posxmenu = AvanceHorizontal == 1 ? kUploadX : kExitX;
  };
  hooks.logicStep = [&] { OpcionesMenu.update(); };
  hooks.draw = [&] {
    if (fondo) DrawImage(fondo, 0, 0, 0);
    SetAlpha(0.3);
    SetBlend(LIGHTBLEND);
    SetColor(0, 0, 255);
    // Draws five translucent blue bands 54 apart, then two green rules: one above the rows and one
    // above the choices.
    for (int y : {124, 178, 232, 286, 340}) DrawRect(0, y, 640, 25);
    SetAlpha(0.3);
    SetColor(0, 255, 0);
    DrawRect(0, 118, 640, 2);
    DrawRect(0, 395, 640, 2);
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    frame.Estrellas.renderObjeto();
    frame.MarcaOpciones.Render(posxmenu, kMarkerY);
    frame.GlowDeTitulos.Render();
    OpcionesMenu.render();
  };
  // A confirm acts only past the 200 ms direction deadline, and acting renews that deadline.
  hooks.confirmNeedsDeadline = true;
  // Exit closes quickly. Upload only records the choice and closes more slowly; the upload itself
  // runs after the loop ends.
  hooks.onConfirm = [&] {
    if (AvanceHorizontal == 2) {
      frame.StartClosing(0.1f);
    } else {
      subircodigo = 1;
      frame.StartClosing(0.3f);
    }
  };
  RunMenuLoop(frame, hooks);

  // The screen's pictures, texts and sounds go before the upload screens run.
  frame = ScreenFrame();
  OpcionesMenu = TTextoGrafico();
  letras = marca1 = marca2 = fondo = estrella = beste1 = beste2 = best = nullptr;
  // The upload's result is not used here; either way the next state is the main menu.
  if (subircodigo == 1) UploadBestRow(*score);
  EstadodeJuego = GameState::MainMenu;
  return 0;
}
