/*
 * Builds a message out of letter sprites taken from a table and flies each letter toward its final
 * spot while its scale pulses. Update runs once per logic step: it snaps letters onto their
 * targets and fades them all once the timer passes or the ship's state drops below ShipState::Out.
 * It removes each letter at zero alpha. render blends old and new values so letters move smoothly
 * between steps.
 */
#include "game/final_message.h"

#include "effects/frlogic.h"
#include "game/player.h"

namespace {

// One letter: its cell in the font image, and where it starts and stops on each axis.
struct LetterStart {
  int frame;
  float startX, finalX, startY, finalY;
};

constexpr LetterStart kGameOver[] = {
    {6, 180, 240, -100, 190},  {0, 230, 290, -100, 190},  {12, 285, 345, -100, 190}, {4, 330, 390, -100, 190},
    {14, 180, 240, 580, 275},  {21, 230, 290, 580, 275},  {4, 250, 340, 580, 275},   {17, 330, 390, 580, 275},
};

constexpr LetterStart kFailedMission[] = {
    {5, 154, 154, -100, 185}, {0, 204, 194, -100, 185}, {8, 254, 234, -100, 185}, {11, 304, 274, -100, 185},
    {4, 354, 314, -100, 185}, {3, 404, 354, -100, 185}, {12, 130, 140, 580, 250}, {8, 170, 180, 580, 250},
    {18, 210, 220, 580, 250}, {18, 250, 260, 580, 250}, {8, 290, 300, 580, 250},  {14, 330, 340, 580, 250},
    {13, 370, 380, 580, 250},
};

// Gives 0 when a letter already starts on its target on that axis, which leaves that axis with
// zero speed and no snapping.
int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

int TLanzarMensajeFinal::crearCaracter(float Valx, float Xspeed, float Finalx, float valy, float yspeed,
                                       float finaly, const TImage& img1, int frame, int mensaje) {
  auto c = std::make_shared<Tcaracter>();
  c->x = c->oldx = Valx;
  c->y = c->oldy = valy;
  c->finalx = Finalx;
  c->finaly = finaly;
  if (img1) c->img = img1;
  c->id = mensaje;
  c->dirx = SignOf(Finalx - Valx);
  c->diry = SignOf(finaly - valy);
  c->xspeed = float(c->dirx) * Xspeed;
  c->yspeed = float(c->diry) * yspeed;
  c->frame = frame;
  // These are the same ranges Update bounces the scale within, so game-over letters pulse larger
  // than the others.
  if (mensaje == 1) {
    c->scalex = float(Rnd(1.4, 1.8));
    c->scaley = float(Rnd(1.4, 1.8));
  } else {
    c->scalex = float(Rnd(1.0, 1.4));
    c->scaley = float(Rnd(1.0, 1.4));
  }
  c->oldscalex = c->scalex;
  c->oldscaley = c->scaley;
  c->dirsx = c->dirsy = 1;
  ListaCaracteres->AddLast(c);
  return 0;
}

int TLanzarMensajeFinal::Cgameover(const TImage& Igameover) {
  if (!Igameover) return 0;
  for (const auto& l : kGameOver) crearCaracter(l.startX, 1000, l.finalX, l.startY, 800, l.finalY, Igameover, l.frame, 1);
  return 0;
}

int TLanzarMensajeFinal::CFailedMission(const TImage& IgameoverL) {
  if (!IgameoverL) return 0;
  for (const auto& l : kFailedMission)
    crearCaracter(l.startX, 1000, l.finalX, l.startY, 1000, l.finalY, IgameoverL, l.frame, 2);
  return 0;
}

int TLanzarMensajeFinal::MensajePartida(int idmensaje, const TImage& FontImagen) {
  // Starting either message marks the wave that ends next as not won.
  TIdmensaje = 0;
  if (idmensaje == 1) {
    Cgameover(FontImagen);
    Temporizador = MilliSecs() + 3000;
  } else if (idmensaje == 2) {
    CFailedMission(FontImagen);
    Temporizador = MilliSecs() + 1000;
  }
  apagarMensaje = 0;
  Agameover = 0;
  VarID = idmensaje;
  return 0;
}

int TLanzarMensajeFinal::Update(int& estadoPlayer, int lives, int& ZonaInvadida) {
  ListaCaracteres->ForEach([&](const std::shared_ptr<Tcaracter>& c) {
    c->oldx = c->x;
    c->oldy = c->y;
    c->x += FRlogic::PixelPerSecond(c->xspeed);
    c->y += FRlogic::PixelPerSecond(c->yspeed);
    c->oldscalex = c->scalex;
    c->oldscaley = c->scaley;

    // Tested again for every letter, so all letters fade together.
    if (estadoPlayer < ShipState::Out && c->id < 3) apagarMensaje = 1;
    if (MilliSecs() > Temporizador) apagarMensaje = 1;

    if (apagarMensaje == 1) {
      c->oldalfa = c->alfa;
      // From alpha 1 the fade runs 0.7, 0.4, 0.1, then clamps to 0, so a letter vanishes on its
      // fourth fading step.
      c->alfa -= 0.3f;
      if (c->alfa < 0) {
        c->alfa = 0;
        apagarMensaje = 0;
        if (lives > 0 && c->id < 3) estadoPlayer = ShipState::Waiting;
        if (c->id < 3) ZonaInvadida = 0;
      }
      c->y += FRlogic::PixelPerSecond(c->yspeed);
    }

    float low = c->id == 1 ? 1.4f : 1.0f;
    float high = c->id == 1 ? 1.8f : 1.4f;
    // The scale moves 0.04 per logic step and turns round only once it is outside the range. A
    // game-over letter at 1.79 reaches 1.83, then heads back down.
    if (c->scalex < low || c->scalex > high) c->dirsx = -c->dirsx;
    if (c->scaley < low || c->scaley > high) c->dirsy = -c->dirsy;
    c->scalex += 0.04f * c->dirsx;
    c->scaley += 0.04f * c->dirsy;

    if ((c->dirx == 1 && c->x >= c->finalx) || (c->dirx == -1 && c->x <= c->finalx)) c->x = c->finalx;
    if ((c->diry == 1 && c->y >= c->finaly) || (c->diry == -1 && c->y <= c->finaly)) c->y = c->finaly;

    // The exact comparison holds because the fade clamps alpha to exactly 0. Only the removal of
    // game-over letters flags the end of the game.
    if (c->alfa == 0) {
      ListaCaracteres->Remove(c);
      if (c->id == 1) Agameover = 1;
    }
  });
  return 0;
}

int TLanzarMensajeFinal::render() {
  ListaCaracteres->ForEach([](const std::shared_ptr<Tcaracter>& c) {
    if (!c->img) return;
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    float sx = FRlogic::Between(c->scalex, c->oldscalex);
    float sy = FRlogic::Between(c->scaley, c->oldscaley);
    float a = FRlogic::Between(c->alfa, c->oldalfa);
    float x = FRlogic::Between(c->x, c->oldx);
    float y = FRlogic::Between(c->y, c->oldy);
    SetScale(sx, sy);
    SetAlpha(a);
    DrawImage(c->img, x, y, c->frame);
    SetAlpha(1);
  });
  SetColor(255, 255, 255);
  return 0;
}
