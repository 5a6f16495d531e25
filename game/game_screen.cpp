/*
 * Plays one whole game. StartGame decodes the media ahead, loads it, creates the managers, sets up
 * the first wave, then calls Frame until Findejuego is set, and ranks the score at the end. Each
 * Frame handles the pause, the fades, scenery and wave changes, runs LogicStep on logic ticks, and
 * draws the playfield and panel. The decodingAhead flag switches the loaders between starting
 * worker decodes and loading for real, so one pass through LoadMedia serves both.
 */
#include "game/game_screen.h"

#include <string>

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "effects/menu_marker.h"
#include "effects/start_sound.h"
#include "frontend/results.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/end_screen.h"
#include "game/final_message.h"
#include "game/formation.h"
#include "game/level.h"
#include "game/level_fade.h"
#include "game/particles.h"
#include "game/pause_menu.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/shield.h"
#include "game/shake.h"
#include "game/side_panel.h"
#include "game/superlaser.h"
#include "game/warning_line.h"
#include "game/waves.h"
#include "game/weapons.h"
#include "state/assets.h"
#include "state/globals.h"
#include "records/score_table.h"

// Set and cleared by the Running guard in StartGame.
GameScreen* RunningGame = nullptr;

namespace {

// While set, the loaders below only start decoding their file on a worker
// (and give nothing): the loads that follow then find it decoded or under way.
bool decodingAhead = false;

// In ahead mode this returns null, so every field LoadMedia fills stays null until LoadMedia runs
// again with the flag off. Centred images get their handle moved to the middle.
TImage Picture(const std::string& name, bool centred) {
  if (decodingAhead) {
    DecodeImageAhead(name);
    return nullptr;
  }
  TImage img = LoadImage(name);
  if (img && centred) MidHandleImage(img);
  return img;
}

TImage Strip(const char* name, int w, int h, int count, bool centred) {
  // Ahead, a strip is decoded like any picture; its frame sizes matter only when it is loaded.
  if (decodingAhead) return Picture(name, centred);
  TImage img = LoadAnimImage(name, w, h, 0, count);
  if (img && centred) MidHandleImage(img);
  return img;
}

TSound SoundFile(const char* name, int flags = 0) {
  if (decodingAhead) {
    DecodeSoundAhead(name, flags);
    return nullptr;
  }
  return LoadSound(name, flags);
}

}  // namespace

// StartGame calls this twice: first through DecodeMediaAhead to start the decodes, then for real.
void GameScreen::LoadMedia() {
  spriteref = Picture(asset::gfx::spriteref, true);
  spritesw1 = Strip(asset::gfx::spritesi, 86, 86, 15, false);
  spritesw2 = Strip(asset::gfx::spritesj, 86, 86, 15, false);
  spritesw3 = Strip(asset::gfx::spritesk, 86, 86, 15, false);
  Balas = Strip(asset::gfx::weapon3, 28, 28, 6, true);
  IBonus = Strip(asset::gfx::bonuss, 24, 24, 4, true);
  Icaracteres1 = Strip(asset::gfx::Caracteres01, 64, 64, 26, true);
  IneoBonus = Strip(asset::gfx::neobonus4, 86, 86, 4, true);
  TrozoNave = Picture(asset::gfx::trozo, false);
  Burbuja = Picture(asset::gfx::burbuja, false);
  Explosion = Picture(asset::gfx::humo, true);
  Bestrella = Picture(asset::gfx::boestrella, true);
  superlaser = Picture(asset::gfx::superlaser, true);
  EscudoBurbuja = Picture(asset::gfx::escudoburbuja3, true);
  Ibarreraf = Picture(asset::gfx::barreraf, false);
  IpanelPausa = Picture(asset::gfx::panelPausa, false);
  // In ahead mode this only starts set 1's decodes and frees nothing.
  LoadScenerySet(1);  // the set a game starts with; the others come with their levels
  IcaracterMenu = Strip(asset::gfx::textosgris, 64, 64, 39, false);
  Imarca1 = Picture(asset::gfx_menus::marca1, false);
  Imarca2 = Picture(asset::gfx_menus::marca2, false);

  SndMaloPum = SoundFile(asset::sounds::malopum);
  SndLaser = SoundFile(asset::sounds::laser);
  SndBuenoPum = SoundFile(asset::sounds::pumbueno);
  SndAlarma = SoundFile(asset::sounds::alarma, SOUND_LOOP);
  SndEscudo = SoundFile(asset::sounds::escudoon);
  SndBonusPum = SoundFile(asset::sounds::pumbonus);
  SndSuperLaser = SoundFile(asset::sounds::superlaser);
  SndVertical = SoundFile(asset::sounds::vertical);
  SndBonusOn = SoundFile(asset::sounds::bonuson);
  SndEnemyAlert = SoundFile(asset::sounds::enemyAlert);
  SndGameOver = SoundFile(asset::sounds::gameoverv);
  SgameOver = SoundFile(asset::bso::gameover, SOUND_LOOP);
  StarLevel = SoundFile(asset::sounds::StartLevel);
}

// Starts decoding every file LoadMedia and SetUp load, so that the loads
// find them decoded, or decoding side by side.
void GameScreen::DecodeMediaAhead() {
  // The flag must be cleared afterwards; otherwise the real LoadMedia would only decode again and
  // leave every image null.
  decodingAhead = true;
  LoadMedia();
  decodingAhead = false;
  // Level 1's theme is decoded here because SetUp loads it through Tbso::BsoFondo, which does not
  // pass through these loaders.
  DecodeSoundAhead(Tbso::ThemeName(1));
}

void GameScreen::DecodeScenerySetAhead(int set) {
  // Returns if any one of the set's three pictures is held. Otherwise it decodes each file the set
  // names and skips the null names.
  if (fondo[set] || medio[set] || Animado[set]) return;  // already held
  const ScenerySetFiles files = SceneryFiles(set);
  for (const char* name : {files.fondo, files.frente, files.item})
    if (name) DecodeImageAhead(asset::Incbin(name));
}

void GameScreen::LoadScenerySet(int set) {
  const ScenerySetFiles files = SceneryFiles(set);
  if (!fondo[set] && files.fondo) fondo[set] = Picture(asset::Incbin(files.fondo), false);
  if (!medio[set] && files.frente) medio[set] = Picture(asset::Incbin(files.frente), false);
  if (!Animado[set] && files.item) {
    // Sets that share an item picture share the image.
    for (int s = 1; s <= 10 && !Animado[set]; s++)
      if (s != set && SceneryFiles(s).item && std::string(SceneryFiles(s).item) == files.item) Animado[set] = Animado[s];
    if (!Animado[set]) Animado[set] = Picture(asset::Incbin(files.item), false);
  }
  // Ahead, Picture gave nothing, so the sets already held must stay.
  if (decodingAhead) return;
  // Only the set in use stays decoded.
  for (int s = 1; s <= 10; s++)
    if (s != set) fondo[s] = medio[s] = Animado[s] = nullptr;
}

void GameScreen::CreateObjects() {
  oleada = std::make_shared<Tola>();
  player = std::make_shared<Tplayer>();
  municion = std::make_shared<TWeapons>();
  panel = std::make_shared<TPanel>();
  Nivel = std::make_shared<Tlevel>();
  EnvioNaveT = std::make_shared<TEnvioNaveT>();
  DispensaBonus = std::make_shared<TdispensaBonus>();
  Slaser = std::make_shared<TArmarSuperlaser>();
  Escudo = std::make_shared<TactivaEscudo>();
  Barrera = std::make_shared<TlanzaBarrera>();
  MensajeFinal = std::make_shared<TLanzarMensajeFinal>();
  Terremoto = std::make_shared<Tshake>();
  Escenario = std::make_shared<Tescenario>();
  Fundido = std::make_shared<Tfundido>();
  GameOverFundido = std::make_shared<Tfundido>();
  FadeInGame = std::make_shared<TGeneralFUndido>();
  OpcionesMenuPausa = std::make_shared<TTextoGrafico>();
  MarcaOpciones = std::make_shared<TblinkMarca>();
  BeepMenu = SoundFile(asset::sounds::beep);
  // The beep channel is prepared once, at the effects volume, for the pause menu.
  BeepChannel = PrepareSound(BeepMenu, Volumen_FX);
  FadeoutPausa = std::make_shared<TGeneralFUndido>();

  // These flags are reset here, so a fresh GameScreen starts unpaused and not at game over.
  Pausa = 0;
  Findejuego = 0;
  GameOverAction = 0;
  VolumenLocal = Volumen_Musica;
  VolumenAux1 = 0;
  ActivarAvisoGameOver = 1;
  FiltroFUndido = 1;
  FiltroStarting = 1;
  PulsadoPausa = 0;
  PosicionActual = 0;
  NombreGAnador = "";
}

// Needs LoadMedia and CreateObjects first: it uses spritesw1, set 1's scenery and the managers. It
// starts the level at 1/1, the first wave, the player, the logic clock, the level-start sound,
// theme 1 and a fade-in.
void GameScreen::SetUp() {
  Nivel->Iniciar();
  sprites = spritesw1;
  // The first wave runs on the constructor's values: no Iniciar here.
  oleada->Crear(sprites, SndMaloPum);
  player->crear(sprites, 13, SndBuenoPum);
  FRlogic::start();
  Terremoto->Coord[0] = 0;
  Terremoto->Coord[1] = 0;
  Escenario->CrearFondoEscenario(Nivel->LevelIndex, fondo[1], medio[1], Animado[1]);
  SetColor(255, 255, 255);
  StarLevelCanal = StartSound(StarLevel, Volumen_FX);
  MusicaSonido = Tbso::BsoFondo(1);
  MusicaCanal = StartSound(MusicaSonido, Volumen_Musica);
  ResetCollisions(0);
  FadeInGame->Iniciar(0.2f, 0, 0, 0, 2);
  Escenario->Update();
  // LogicStep only advances the fade-in once this time has passed, so the fade-in holds for 150
  // ms.
  MascaraFader = MilliSecs() + 150;
  FiltroFUndido = 1;
}

// One fixed logic step. The formation is updated before the player, so the player is given the
// enemy count left after this step's kills. Managers with lists are updated only while their list
// has entries.
void GameScreen::LogicStep() {
  MusicVolumeStep(*this);
  if (FadeInGame->faderActivo == 1 && MilliSecs() > MascaraFader) FadeInGame->updateFader();
  if (panel->Quitar == 1) panel->update();
  if (Fundido->Fadear != 0) Fundido->Update();
  if (GameOverFundido->Fadear != 0) GameOverFundido->Update();
  Escenario->Update();
  oleada->update(municion, Balas, player, Burbuja, player, Slaser, Barrera, Nivel, SndEnemyAlert, TrozoNave,
                 channelGameOver, spriteref);
  player->update(municion, Balas, TrozoNave, Explosion, superlaser, Slaser, Escudo, EscudoBurbuja, SndLaser,
                 SndVertical, SndSuperLaser, SndEscudo, Terremoto, MensajeFinal, Icaracteres1,
                 oleada->listaEnemigos->Count(), panel, Fundido);
  if (!ListIsEmpty(Escudo->ListaEscudo)) Escudo->update(player, municion, TrozoNave);
  if (!ListIsEmpty(EnvioNaveT->listaNaveT))
    EnvioNaveT->update(Slaser, IBonus, player, DispensaBonus, TrozoNave, Explosion, SndBonusOn);
  // Particles are updated within a 640 by 480 area.
  if (!ListIsEmpty(ParticleList)) Tparticulas::Update(640, 480, 0, 0);
  municion->update(Burbuja, EnvioNaveT, TrozoNave, Explosion, DispensaBonus, player, IBonus, SndBonusOn, oleada,
                   Nivel);
  if (!ListIsEmpty(DispensaBonus->ListaBonus)) DispensaBonus->update(player, Bestrella, panel);
  if (!ListIsEmpty(Slaser->ListaSuperLaser)) Slaser->update(player, Fundido, Pausa);
  if (!ListIsEmpty(Barrera->ListaBarrera)) Barrera->update(oleada);
  if (!ListIsEmpty(MensajeFinal->ListaCaracteres)) MensajeFinal->Update(player);
}

// Draws back to front: scenery, bullets, formation, barrier, capsules and beam, then the player,
// shield, bonus ship and particles on top.
void GameScreen::DrawPlayfield() {
  Escenario->Render();
  municion->Render();
  if (!oleada->listaEnemigos->IsEmpty() && oleada->mostrarRender == 1) oleada->render();
  if (!ListIsEmpty(Barrera->ListaBarrera)) Barrera->renderf();
  if (!ListIsEmpty(DispensaBonus->ListaBonus)) DispensaBonus->render();
  if (!ListIsEmpty(Slaser->ListaSuperLaser)) Slaser->Render();
  player->render();
  if (!ListIsEmpty(Escudo->ListaEscudo)) Escudo->render();
  if (!ListIsEmpty(EnvioNaveT->listaNaveT)) EnvioNaveT->render();
  if (!ListIsEmpty(ParticleList)) Tparticulas::Render();
}

void GameScreen::Frame() {
  PulsadoPausa = 0;
  // The pause press is read from joystick button 2 only when a joystick exists; it starts each
  // frame at 0.
  if (TieneJoystick == 1) PulsadoPausa = JoyHit(2, 0);
  PauseResume(*this);
  PauseEnter(*this);
  ZoneTest(*this);
  oleada->updateFrame(Pausa);
  if (Terremoto->Sacudir == 1 && Pausa == 0) Terremoto->ShakeScreen();
  SetOrigin(Terremoto->Coord[0], Terremoto->Coord[1]);
  // The logic clock is advanced before the frame decides whether LogicStep runs on this frame.
  FRlogic::update();
  Cls();
  SetBlend(ALPHABLEND);
  LevelMusicAtSwap(*this);
  // Vulnerable is held at 0 while the level-change fade runs during play.
  if (player->estadoPlayer == ShipState::Playing && Fundido->Fadear != 0) player->Vulnerable = 0;
  // With no lives left, the fade never signals a scenery swap.
  if (player->lives == 0) Fundido->CambiarEsc = 0;
  ScenerySwap(*this);
  GameOverStart(*this);
  WaveChange(*this);
  if (Barrera->AlturaMalo > LIMITE_BARRERA && ListIsEmpty(Barrera->ListaBarrera))
    Barrera->crear(Ibarreraf, SndAlarma);

  if (Pausa == 0) {
    if (!oleada->listaEnemigos->IsEmpty() && ListIsEmpty(EnvioNaveT->listaNaveT))
      EnvioNaveT->LanzarNaveBonus(spritesw1, IneoBonus, oleada->SaltosDados, EnvioNaveT, SndBonusPum);
    // Logic runs only on frames where FRlogic marks a tick, while drawing runs on every unpaused
    // frame.
    if (FRlogic::LogicTick == 1) LogicStep();
    // The screen is cleared again after the logic step, before the playfield is drawn.
    Cls();
    if (GameOverAction == 0) DrawPlayfield();
    GameOverVoice(*this);
    // After the game-over fade signals, the playfield stops being drawn from the next frame.
    if (GameOverFundido->CambiarEsc == 1) GameOverAction = 1;
    // Setting Findejuego ends StartGame's loop after this frame.
    if (MensajeFinal->Agameover == 1) Findejuego = 1;
    if (Fundido->Fadear != 0) Fundido->Render();
  } else {
    // While paused, neither logic nor playfield drawing runs; the pause menu takes the frame.
    PauseMenuFrame(*this);
  }
  panel->Render(player, Nivel);
  SetOrigin(0, 0);  // the panel does this too: nothing after it shakes
  if (!ListIsEmpty(MensajeFinal->ListaCaracteres) && Pausa == 0) MensajeFinal->render();
  SetAlpha(1);
  if (FadeInGame->faderActivo == 1) FadeInGame->renderFader();
  SetBlend(ALPHABLEND);
  PauseLabel(*this);
  FadeoutPausa->renderFader();
  Flip(1);
}

void GameScreen::EndOfGame() {
  // Score is null here when the game was started without a table.
  if (!Score) {
    // Played without a table (tools and tests): nothing to rank or show.
    if (MusicaCanal) StopChannel(MusicaCanal);
    EstadodeJuego = GameState::MainMenu;
    return;
  }
  // The position is worked out from the table's stored points, levels and waves against this
  // game's result.
  MSNFindejuego(MusicaCanal, MusicaSonido);
  PosicionActual = TablePosition(Score->puntos, Score->nivel, Score->wave, player->puntos, Nivel->Level, Nivel->wave);
  NombreGAnador = Resultados(player->puntos, PosicionActual);
  // The table decides whether the game entered; it rewrites the file when it did.
  Score->InsertarRecord(NombreGAnador, player->puntos, Nivel->Level, Nivel->wave);
  // Position 0 means the game did not enter the table, so play goes back to the main menu.
  EstadodeJuego = PosicionActual == 0 ? GameState::MainMenu : GameState::ScoreTable;
}

// A throwaway GameScreen: only its loaders run, in ahead mode, and every field it fills is null.
void DecodeGameMediaAhead() { GameScreen().DecodeMediaAhead(); }

int StartGame(std::shared_ptr<TtablaDeScores> Score) {
  GameScreen game;
  game.Score = std::move(Score);
  // Cleared however the loop ends (a test may stop it from a Flip hook).
  struct Running {
    // Points RunningGame at the game; the destructor clears it and EnPausa when StartGame returns
    // or unwinds.
    explicit Running(GameScreen* g) { RunningGame = g; }
    ~Running() {
      RunningGame = nullptr;
      EnPausa = 0;
    }
  } running(&game);

  // The files are decoded ahead first, so that the real loads which follow find them ready or
  // being decoded.
  game.DecodeMediaAhead();
  game.LoadMedia();
  game.CreateObjects();
  game.SetUp();
  while (game.Findejuego == 0) game.Frame();
  // EndOfGame runs only if EstadodeJuego is still Playing.
  if (EstadodeJuego == GameState::Playing) game.EndOfGame();  // not left through the pause menu
  // Everything the game made goes with `game`; particles stay in their list.
  return 0;
}
