/*
 * Keeps a list of drifting, pulsing pictures and builds the two sets the game uses: the menus'
 * star layers and the end-of-game scene. crearObjeto appends a member, updateObjeto advances every
 * member one logic step, and renderObjeto draws each at values interpolated between its last two
 * steps, in the order added, so a background added first stays behind.
 */
#include "effects/blink_group.h"

#include "effects/frlogic.h"
#include "state/assets.h"

int TBlinkGroup::crearObjeto(const TImage& imagen, float varx, float vary, float varAlfa, float VarXspeed,
                             float VarYspeed, float faderSpeed, float direccion, int SeMueveX, int SeMueveY,
                             int SeFadea, float VarEscala, int direccionEs, float factorEscala, int Escalar,
                             int frame) {
  auto obj = std::make_shared<TblinkGraphic>();
  if (imagen) obj->imagen = imagen;
  obj->frame = frame;
  // Each old value starts equal to its current one, so the first interpolated draw shows the
  // member at rest rather than sliding in.
  obj->x = obj->oldx = varx;
  obj->y = obj->oldy = vary;
  obj->alfa = obj->oldalfa = varAlfa;
  obj->xspeed = obj->oldxspeed = VarXspeed;
  obj->yspeed = obj->oldyspeed = VarYspeed;
  obj->escala = obj->oldescala = VarEscala;
  obj->escalar = Escalar;
  obj->FactorEscala = factorEscala;
  obj->faderSpeed = faderSpeed;
  obj->direccion = int(direccion);
  obj->direccionEscala = direccionEs;
  obj->moverX = SeMueveX;
  obj->moverY = SeMueveY;
  obj->fadear = SeFadea;
  ListaObjetos->AddLast(obj);
  return 0;
}

int TBlinkGroup::updateObjeto() {
  ListaObjetos->ForEach([](const std::shared_ptr<TblinkGraphic>& o) {
    if (o->moverX == 1) {
      // No group drifts sideways; a plain drift without wrap-around.
      o->oldx = o->x;
      o->x = o->x + FRlogic::PixelPerSecond(o->xspeed);
    }
    if (o->moverY == 1) {
      o->oldy = o->y;
      // PixelPerSecond turns units per second into units per step: a star layer's -50 moves up
      // 6.25 per step at 8 steps a second.
      o->y = o->y + FRlogic::PixelPerSecond(o->yspeed);
      // The twin jumps with the value so nothing is drawn sweeping across.
      if (o->y < -100.0f) o->y = o->oldy = 540.0f;
      if (o->y > 550.0f) o->y = o->oldy = -90.0f;
    }
    if (o->fadear == 1) {
      o->oldalfa = o->alfa;
      o->alfa = o->alfa + o->faderSpeed * float(o->direccion);
      // Not clamped: alpha overshoots by one step before turning, so 0.3 rising by 0.03 turns at
      // about 1.02 after 24 steps.
      if (o->alfa > 1.0f || o->alfa < 0.2f) o->direccion = -o->direccion;
    }
    if (o->escalar == 1) {
      o->oldescala = o->escala;
      o->escala = o->escala + o->FactorEscala * float(o->direccionEscala);
      // Scale turns the same way, between 0.8 and 1.0.
      if (o->escala > 1.0f || o->escala < 0.8f) o->direccionEscala = -o->direccionEscala;
    }
  });
  return 0;
}

int TBlinkGroup::renderObjeto() {
  ListaObjetos->ForEach([](const std::shared_ptr<TblinkGraphic>& o) {
    if (!o->imagen) return;
    const float x = FRlogic::Between(o->x, o->oldx);
    const float y = FRlogic::Between(o->y, o->oldy);
    const float alpha = FRlogic::Between(o->alfa, o->oldalfa);
    const float scale = FRlogic::Between(o->escala, o->oldescala);
    SetScale(scale, scale);
    SetBlend(LIGHTBLEND);
    SetAlpha(alpha);
    DrawImage(o->imagen, x, y, o->frame);
  });
  SetAlpha(1);
  SetScale(1, 1);
  return 0;
}

namespace {

struct StarLayer {
  float yspeed, minScale, maxScale;
};

// Twenty stars per layer; the random numbers are drawn scale, y, x.
void AddStarLayer(TBlinkGroup& group, const TImage& star, float alpha, const StarLayer& layer) {
  for (int i = 0; i < 20; ++i) {
    const float scale = float(Rnd(layer.minScale, layer.maxScale));
    const float y = float(Rnd(0, 480));
    const float x = float(Rnd(0, 640));
    // Vertical movement only, with no fade or scale pulse, so each star keeps its random size and
    // the layer's alpha.
    group.crearObjeto(star, x, y, alpha, 0, layer.yspeed, 1, 1, 0, 1, 0, scale, 1, 1, 0, 0);
  }
}

}  // namespace

void AddMenuStarField(TBlinkGroup& group, const TImage& star) {
  if (!star) return;
  AddStarLayer(group, star, 0.6f, {-50, 0.2f, 0.4f});
  AddStarLayer(group, star, 0.6f, {-35, 0.2f, 0.3f});
  // The first two layers continue from whatever seed is in place; the last two reseed from the
  // millisecond clock first.
  SeedRnd(MilliSecs());
  AddStarLayer(group, star, 0.6f, {-60, 0.1f, 0.2f});
  SeedRnd(MilliSecs());
  AddStarLayer(group, star, 0.6f, {-90, 0.1f, 0.2f});
}

int TBlinkGroup::CrearElementosGameOver() {
  TImage ojos = LoadImage(asset::gfx_gameover::ojos);
  TImage letras = LoadAnimImage(asset::gfx_gameover::Fuentes, 64, 64, 0, 26);
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  TImage fondo = LoadImage(asset::gfx_gameover::fondoGameOver);
  // Letters and stars are placed by their middles; the background and eyes get no handle here.
  if (letras) MidHandleImage(letras);
  if (estrella) MidHandleImage(estrella);

  if (fondo) crearObjeto(fondo, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0);

  // Dimmer, faster star layers than the menus': alpha 0.3, speeds -100 to -200.
  if (estrella) {
    AddStarLayer(*this, estrella, 0.3f, {-100, 0.2f, 0.4f});
    SeedRnd(MilliSecs());
    AddStarLayer(*this, estrella, 0.3f, {-125, 0.2f, 0.3f});
    SeedRnd(MilliSecs());
    AddStarLayer(*this, estrella, 0.3f, {-150, 0.1f, 0.2f});
    SeedRnd(MilliSecs());
    AddStarLayer(*this, estrella, 0.3f, {-200, 0.1f, 0.2f});
  }

  if (ojos && letras) {
    // The eyes fade only: alpha starts at 0.3 and moves 0.03 a step, turning outside 0.2..1.
    crearObjeto(ojos, 165, 100, 0.3f, 0, 0, 0.03f, 1, 0, 0, 1, 1, 1, 0, 0, 0);
    // Four words, 30 units between letters and 50 between words.
    struct Letter {
      float x;
      int frame;
      float scale;
    };
    static const Letter kLetters[15] = {
        {70, 24, 0.9f},  {100, 14, 0.8f}, {130, 20, 1.0f}, {160, 17, 0.9f}, {210, 22, 0.8f},
        {240, 14, 1.0f}, {270, 17, 0.9f}, {300, 11, 0.8f}, {330, 3, 1.0f},  {380, 8, 0.9f},
        {410, 18, 0.8f}, {460, 12, 1.0f}, {490, 8, 0.9f},  {520, 13, 0.8f}, {550, 4, 1.0f},
    };
    // Each letter rests at y 300, alpha 0.8; differing start scales put neighbouring letters'
    // pulses out of step.
    for (const Letter& l : kLetters) crearObjeto(letras, l.x, 300, 0.8f, 0, 0, 0, 1, 0, 0, 0, l.scale, 1, 0.03f, 1, l.frame);
  }
  return 0;
}
