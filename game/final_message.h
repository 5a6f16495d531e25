// The flying-letter messages: GAME OVER when the last life is gone, FAILED
// MISSION when the formation reached the ship and lives remain. The launcher
// also carries the flag that tells the level counter whether the wave that
// ends next was won.
#pragma once

#include <memory>

#include "platform/platform.h"

struct Tcaracter {
  float x = 0, y = 0;
  float oldx = 0, oldy = 0;
  float xspeed = 0, yspeed = 0;
  float finalx = 0, finaly = 0;
  int dirx = 0, diry = 0;
  TImage img;
  int frame = 0;
  float scalex = 0, scaley = 0, oldscalex = 0, oldscaley = 0;
  float dirsx = 0, dirsy = 0;
  int id = 0;  // 1 game over, 2 failed mission
  float alfa = 1, oldalfa = 1;
};

struct TLanzarMensajeFinal {
  std::shared_ptr<TList<Tcaracter>> ListaCaracteres = CreateList<Tcaracter>();
  int Temporizador = 0;   // clock time after which the message fades out
  int apagarMensaje = 0;  // 1 while the letters fade out
  int TIdmensaje = 1;     // 1 when the wave that ends next counts as won
  int Agameover = 0;      // 1 once the game-over letters have faded: end the game
  int VarID = 0;          // id of the last message started

  int crearCaracter(float Valx, float Xspeed, float Finalx, float valy, float yspeed, float finaly,
                    const TImage& img1, int frame, int mensaje);
  // One logic step of every letter. Reads the ship's state and lives; a
  // finished failed-mission message sends the ship back to waiting (3) and
  // clears its zone flag.
  int Update(int& estadoPlayer, int lives, int& ZonaInvadida);
  template <class Ship>
  int Update(Ship& player) {
    if constexpr (requires { player->lives; })
      return player ? Update(player->estadoPlayer, player->lives, player->ZonaInvadida) : 0;
    else
      return Update(player.estadoPlayer, player.lives, player.ZonaInvadida);
  }
  int render();
  int Cgameover(const TImage& Igameover);
  int CFailedMission(const TImage& IgameoverL);
  // 1 GAME OVER, 2 FAILED MISSION.
  int MensajePartida(int idmensaje, const TImage& FontImagen);
};
