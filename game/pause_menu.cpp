/*
 * Runs the in-game pause. PauseEnter pauses the music and the channels, saves the time left on the
 * bonus-ship and superlaser timers, grabs the playfield into CapturaPausa and builds the menu.
 * PauseMenuFrame reads input, moves Decision, draws the menu over the capture, and then either
 * sets Despausado or starts the fade to the main menu. On a later frame PauseResume resumes the
 * channels and rebuilds the timers from the saved remainders. The global EnPausa marks a pause
 * that has opened.
 */
#include "game/pause_menu.h"

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "effects/menu_marker.h"
#include "effects/start_sound.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/player.h"
#include "game/superlaser.h"
#include "game/warning_line.h"
#include "state/globals.h"

namespace {

// Heights of the two items; PauseMenuFrame also places the marker at whichever of them matches
// Decision.
constexpr float kContinueY = 235;
constexpr float kMainMenuY = 275;

// Channels may be null, so pausing and resuming go through these checks.
void PauseIf(const TChannel& ch) {
  if (ch) PauseChannel(ch);
}
void ResumeIf(const TChannel& ch) {
  if (ch) ResumeChannel(ch);
}

constexpr LetterStyle kPauseTitle{.scale = 0.6f, .colour = {121, 48, 210}};
constexpr LetterStyle kPauseItem{.scale = 0.5f, .colour = kItemGreen};

void BuildMenu(GameScreen& g) {
  TTextoGrafico& t = *g.OpcionesMenuPausa;
  // The old text and markers are cleared first, so opening the pause again does not stack a second
  // menu.
  t.listaFrase->Clear();
  t.Fadein = 1;
  t.crear("PAUSE        ", g.IcaracterMenu, 210, 190, kPauseTitle);
  t.crear("Continue Game", g.IcaracterMenu, 145, kContinueY, kPauseItem);
  t.crear("Main Menu", g.IcaracterMenu, 180, kMainMenuY, kPauseItem);
  t.update();

  TblinkMarca& m = *g.MarcaOpciones;
  m.Lista->Clear();
  m.crear(g.Imarca1, 0.09f, 1, 0.5f, LIGHTBLEND);
  m.crear(g.Imarca1, 0.06f, 1, 0.5f, LIGHTBLEND);
  m.crear(g.Imarca2, 0.2f, 1, 0.5f, LIGHTBLEND);
  m.crear(g.Imarca2, 0.06f, 1, 0.5f, LIGHTBLEND);
}

// One step of the selection, with the beep when it changed.
void MoveSelection(GameScreen& g, int delta) {
  const int before = g.Decision;
  g.Decision += delta;
  // Clamped to the two items, so pressing down on Main Menu leaves Decision unchanged and plays no
  // beep.
  if (g.Decision > kLeaveToMainMenu) g.Decision = kLeaveToMainMenu;
  if (g.Decision < kContinueGame) g.Decision = kContinueGame;
  // The delay is set even when the selection is clamped, so a held direction moves at most one
  // item per JoyDelay ms.
  g.TimeToJoy = MilliSecs() + g.JoyDelay;
  if (g.BeepChannel && g.Decision != before) {
    ReplaceSound(g.BeepChannel, g.BeepMenu, Volumen_FX);
  }
}

}  // namespace

void PauseResume(GameScreen& g) {
  // Acts only after Continue Game was chosen on an earlier frame.
  if (g.Despausado != 1) return;
  g.Despausado = 0;
  ResumeIf(g.MusicaCanal);
  TEnvioNaveT& envio = *g.EnvioNaveT;
  // Restarts the bonus-ship countdown from the remainder saved in PauseEnter; 3000 ms left at
  // entry gives a deadline 3000 ms from now.
  envio.TiempoBonus = MilliSecs() + envio.pausaResto;
  // A falling capsule takes the bonus ship away and restarts its rest.
  if (!g.DispensaBonus->ListaBonus->IsEmpty()) {
    // IntervaloBonus is in seconds, hence the factor of 1000.
    envio.TiempoBonus = MilliSecs() + envio.IntervaloBonus * 1000;
    envio.listaNaveT->Clear();
  }
  envio.TiempoLazarBonus = 0;
  if (!g.Slaser->ListaSuperLaser->IsEmpty()) {
    // The same remainder scheme as the bonus ship, saved in PauseEnter as RestoGranLaser.
    g.Slaser->tiempoGranLaser = MilliSecs() + g.Slaser->RestoGranLaser;
    g.Slaser->ListaSuperLaser->ForEach([](const std::shared_ptr<TsuperLaser>& s) { ResumeIf(s->canal); });
  }
  g.Pausa = 0;
  // Drops the capture, so the next pause grabs a fresh one.
  g.CapturaPausa = nullptr;
  g.Barrera->ListaBarrera->ForEach([](const std::shared_ptr<Tbarrera>& b) { ResumeIf(b->canal); });
}

void PauseEnter(GameScreen& g) {
  const int keyPresses = KeyHit(disparo3);
  // Opens only on a press or a pending PulsadoPausa, and not while a resume is pending, with no
  // lives left, during the game's fade-in or while already paused.
  if ((keyPresses == 0 && g.PulsadoPausa == 0) || g.Despausado != 0 || g.player->lives <= 0 ||
      g.FadeInGame->faderActivo != 0 || EnPausa != 0)
    return;
  PauseIf(g.oleada->canal_alerta);
  PauseIf(g.MusicaCanal);
  if (!g.Slaser->ListaSuperLaser->IsEmpty()) {
    // Time left is saved as a difference, which PauseResume adds back to the clock.
    g.Slaser->RestoGranLaser = g.Slaser->tiempoGranLaser - MilliSecs();
    g.Slaser->ListaSuperLaser->ForEach([](const std::shared_ptr<TsuperLaser>& s) { PauseIf(s->canal); });
  }
  g.EnvioNaveT->pausaResto = g.EnvioNaveT->TiempoBonus - MilliSecs();
  g.Pausa = 1;
  // The last frame's playfield, before this frame clears the back buffer.
  g.CapturaPausa = CreateImage(510, 480, 1, 9);
  GrabImage(g.CapturaPausa, 0, 0, 0);
  // Centring the handle makes the draw at (255, 240) cover the 510 by 480 playfield.
  MidHandleImage(g.CapturaPausa);
  g.Barrera->ListaBarrera->ForEach([](const std::shared_ptr<Tbarrera>& b) { PauseIf(b->canal); });
  BuildMenu(g);
  // Vertical input is ignored for JoyDelay ms after opening.
  g.TimeToJoy = MilliSecs() + g.JoyDelay;
  EnPausa = 1;
}

void PauseMenuFrame(GameScreen& g) {
  int joyY = 0, hatY = 0, joyFire = 0;
  if (TieneJoystick == 1) {
    joyFire = JoyDown(0, 0) ? 1 : 0;
    joyY = int(JoyY(0));  // only full deflection counts
  }
  if (TieneJoystick == 1 && TieneHat == 1) {
    const double hat = JoyHat(0);
    // A hat value of 0 counts as up and 0.5 as down; any other value leaves hatY at 0.
    if (hat == 0) hatY = -1;
    if (hat == 0.5) hatY = 1;
  }
  const bool up = KeyDown(TeclaUp), down = KeyDown(TeclaDown);
  const bool vertical = up || down || joyY != 0 || hatY != 0;
  // The selection stops moving once the fade to the main menu has started.
  const bool choosing = g.FadeoutPausa->faderActivo == 0;
  // When both directions are held, the down step pushes TimeToJoy into the future first, so the up
  // check fails on that frame.
  if ((down || joyY == 1 || hatY == 1) && MilliSecs() > g.TimeToJoy && vertical && choosing) MoveSelection(g, 1);
  if ((up || joyY == -1 || hatY == -1) && MilliSecs() > g.TimeToJoy && vertical && choosing) MoveSelection(g, -1);
  g.AlturamenuPausa = g.Decision == kContinueGame ? kContinueY : kMainMenuY;

  // The fade, the text and the marker advance only on logic ticks, while drawing happens on every
  // frame.
  if (FRlogic::LogicTick == 1) {
    if (g.FadeoutPausa->faderActivo == 1) g.FadeoutPausa->updateFader();
    if (!g.OpcionesMenuPausa->listaFrase->IsEmpty()) g.OpcionesMenuPausa->update();
    if (!g.MarcaOpciones->Lista->IsEmpty()) g.MarcaOpciones->update();
  }

  // The frozen playfield, a touch smaller and only its blue.
  SetScale(0.99f, 0.99f);
  SetColor(0, 0, 255);
  if (g.CapturaPausa) DrawImage(g.CapturaPausa, 255, 240, 0);
  SetScale(1, 1);
  SetAlpha(0.5f);
  SetColor(0, 0, 0);
  // A half-transparent black band behind the menu text.
  DrawRect(0, 165, 510, 140);
  SetAlpha(1);
  SetColor(255, 255, 255);
  if (!g.MarcaOpciones->Lista->IsEmpty()) g.MarcaOpciones->Render(90, g.AlturamenuPausa);
  if (!g.OpcionesMenuPausa->listaFrase->IsEmpty()) g.OpcionesMenuPausa->render();

  // Continue only sets the flag that PauseResume acts on; Main Menu starts the fade once, guarded
  // by LanzarFadePausa.
  if (KeyHit(disparo1) != 0 || joyFire == 1) {
    if (g.Decision == kContinueGame) {
      g.Despausado = 1;
    } else if (g.LanzarFadePausa == 1) {
      g.FadeoutPausa->Iniciar(0.1f, 0, 0, 0, 3);
      g.LanzarFadePausa = 0;
    }
  }
  // When the fade has ended, the state switches to the main menu and Findejuego is set.
  if (g.FadeoutPausa->FinalDeFade == 1) {
    EstadodeJuego = GameState::MainMenu;
    g.Findejuego = 1;
  }
}

void PauseLabel(GameScreen& g) {
  // The label needs both the pause and a loaded panel image.
  if (g.Pausa != 1 || !g.IpanelPausa) return;
  DrawImage(g.IpanelPausa, 540, 393, 0);
}
