// The game screen: one blocking call plays one whole game.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

class TtablaDeScores;
class Tola;
class Tplayer;
class TWeapons;
class TPanel;
class Tlevel;
class TEnvioNaveT;
class TdispensaBonus;
class TArmarSuperlaser;
class TactivaEscudo;
class TlanzaBarrera;
struct TLanzarMensajeFinal;
class Tshake;
struct Tescenario;
struct Tfundido;
class TGeneralFUndido;
class TTextoGrafico;
class TblinkMarca;

// GameScreen::Decision: the pause menu's items.
enum : int { kContinueGame = 1, kLeaveToMainMenu = 2 };

// Everything one game holds: the managers, the pictures and sounds it loaded
// and the screen's own state. Helpers of the frame take it whole.
struct GameScreen {
  std::shared_ptr<TtablaDeScores> Score;

  // Managers, created in this order.
  std::shared_ptr<Tola> oleada;
  std::shared_ptr<Tplayer> player;
  std::shared_ptr<TWeapons> municion;
  std::shared_ptr<TPanel> panel;
  std::shared_ptr<Tlevel> Nivel;
  std::shared_ptr<TEnvioNaveT> EnvioNaveT;
  std::shared_ptr<TdispensaBonus> DispensaBonus;
  std::shared_ptr<TArmarSuperlaser> Slaser;
  std::shared_ptr<TactivaEscudo> Escudo;
  std::shared_ptr<TlanzaBarrera> Barrera;
  std::shared_ptr<TLanzarMensajeFinal> MensajeFinal;
  std::shared_ptr<Tshake> Terremoto;
  std::shared_ptr<Tescenario> Escenario;
  std::shared_ptr<Tfundido> Fundido;
  std::shared_ptr<Tfundido> GameOverFundido;
  std::shared_ptr<TGeneralFUndido> FadeInGame;
  std::shared_ptr<TTextoGrafico> OpcionesMenuPausa;
  std::shared_ptr<TblinkMarca> MarcaOpciones;
  std::shared_ptr<TGeneralFUndido> FadeoutPausa;

  // Pictures.
  TImage spriteref, spritesw1, spritesw2, spritesw3, Balas, IBonus, Icaracteres1, IneoBonus, TrozoNave, Burbuja,
      Explosion, Bestrella, superlaser, EscudoBurbuja, Ibarreraf, IpanelPausa;
  TImage fondo[11], medio[11], Animado[11];  // scenery sets 1..10: background, foreground, item
  TImage IcaracterMenu, Imarca1, Imarca2;

  // Sounds.
  TSound SndMaloPum, SndLaser, SndBuenoPum, SndAlarma, SndEscudo, SndBonusPum, SndSuperLaser, SndVertical,
      SndBonusOn, SndEnemyAlert, SndGameOver, SgameOver, StarLevel, BeepMenu;

  // The screen's own state.
  int Pausa = 0;
  int Findejuego = 0;
  int GameOverAction = 0;
  TImage sprites;
  TImage ImagenFondo, ImagenFrente, Animadito;
  TSound MusicaSonido;
  TChannel MusicaCanal;
  TChannel StarLevelCanal;
  float VolumenLocal = 0;
  float VolumenAux1 = 0;
  TChannel channelGameOver;
  int ActivarAvisoGameOver = 1;
  int FiltroFUndido = 1;
  int FiltroStarting = 1;
  int MascaraFader = 0;
  int PulsadoPausa = 0;
  // Pause menu.
  int Despausado = 0;
  int LanzarFadePausa = 1;
  TImage CapturaPausa;  // the frozen playfield
  int Decision = kContinueGame;  // the pause menu's selected item
  float AlturamenuPausa = 235;
  int JoyDelay = 200;
  int TimeToJoy = 0;
  TChannel BeepChannel;
  int PosicionActual = 0;
  std::string NombreGAnador;

  // Steps of the game, in the order the frame runs them.
  void DecodeMediaAhead();
  void LoadMedia();
  // Scenery pictures: a set's are decoded ahead from the start of its
  // level's first wave, as the level-change fade begins, and loaded behind
  // that fade; only one set is held.
  void DecodeScenerySetAhead(int set);
  void LoadScenerySet(int set);
  void CreateObjects();
  void SetUp();
  void Frame();
  void LogicStep();
  void DrawPlayfield();
  void EndOfGame();
};

// The game running now (null outside StartGame): tests and tools look at it
// from a Flip hook.
extern GameScreen* RunningGame;

int StartGame(std::shared_ptr<TtablaDeScores> Score);
// Starts decoding, on worker threads, the files StartGame loads.
void DecodeGameMediaAhead();
