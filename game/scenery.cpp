/*
 * Builds and animates the scenery behind the playfield for one of ten sets. CrearFondoEscenario
 * stores the background, foreground and item pictures and fills AnimItems from fixed start tables.
 * Update advances each item one logic step, and Render draws background, items and foreground in
 * that order. Stars spin and pulse in size between limits, rocks and craft drift left and wrap,
 * and discs spin in place. Each animated value has a previous copy that Update saves before
 * changing it and that Render passes with the current value to FRlogic::Between. SceneryFiles,
 * ScenerySetOfDigit and SceneryDigit map a level number to its set and picture names.
 */
#include "game/scenery.h"

#include <string>

#include "effects/frlogic.h"
#include "state/assets.h"

namespace {

// Start of a pulsing star: turn is degrees per step, with its sign as the direction; step is the
// scale change per step, and dir is its first sign (+1 means growing).
struct StarStart {
  float x, y, angle, turn, scale, minScale, maxScale, step, dir;
};

struct ObjectStart {
  float x, y, angle, turn, scale, drift;  // turn 0: does not turn; drift 0: does not drift
};

constexpr StarStart kSet1[] = {
    {80, 30, 0, -10, 0.6f, 0.3f, 0.8f, 0.07f, 1},   {365, 80, 15, 11, 0.7f, 0.4f, 1.0f, 0.07f, -1},
    {270, 230, 300, -8, 0.4f, 0.3f, 1.0f, 0.07f, 1}, {460, 185, 140, 11, 0.5f, 0.3f, 0.9f, 0.07f, -1},
    {350, 300, 45, 9, 1.0f, 0.7f, 1.3f, 0.07f, 1},
};
constexpr StarStart kSet2[] = {
    {60, 150, 0, -10, 0.5f, 0.1f, 0.6f, 0.07f, 1},  {250, 200, 15, 11, 0.3f, 0.1f, 0.6f, 0.07f, -1},
    {470, 250, 300, -8, 0.4f, 0.1f, 0.6f, 0.07f, 1}, {380, 350, 140, -11, 0.1f, 0.1f, 0.5f, 0.07f, -1},
    {200, 290, 45, 9, 0.2f, 0.1f, 0.5f, 0.07f, 1},
};
constexpr StarStart kSet6[] = {
    {115, 200, 0, -7, 0.2f, 0.1f, 0.3f, 0.05f, 1},
    {295, 295, 15, 11, 0.3f, 0.1f, 0.4f, 0.05f, -1},
    {390, 160, 140, -9, 0.3f, 0.1f, 0.3f, 0.05f, -1},
};
constexpr StarStart kSet7[] = {
    {80, 60, 0, -7, 0.2f, 0.1f, 0.8f, 0.05f, 1},
    {160, 200, 15, 11, 0.3f, 0.1f, 0.7f, 0.05f, -1},
    {320, 150, 140, -9, 0.3f, 0.1f, 0.5f, 0.05f, -1},
    {435, 180, 15, 11, 0.3f, 0.1f, 0.7f, 0.05f, -1},
};
constexpr StarStart kSet10[] = {
    {70, 100, 0, -10, 0.5f, 0.1f, 0.6f, 0.07f, 1},
    {360, 250, 15, 11, 0.3f, 0.1f, 0.6f, 0.07f, -1},
    {450, 140, 300, -8, 0.4f, 0.1f, 0.6f, 0.07f, 1},
};

// Sets 3 and 4; set 5 has the same items with the scales of kSet5Scales.
constexpr ObjectStart kRocks[] = {
    {560, 150, 30, -3, 0.6f, 13}, {400, 200, 100, 5, 0.5f, 17}, {130, 250, 0, 6, 0.5f, 20},
    {300, 305, 0, -6, 0.4f, 15},  {40, 350, 0, 6, 0.3f, 18},    {200, 400, 0, 6, 0.4f, 13},
    {5, 225, 0, -6, 0.6f, 10},
};
// Index i gives the scale of kRocks[i] in set 5, so both tables must keep seven entries in the
// same order.
constexpr float kSet5Scales[] = {0.1f, 0.2f, 0.15f, 0.1f, 0.08f, 0.1f, 0.2f};
// Three craft that keep their angle (turn 0) and drift left at falling speeds of 150, 125 and 100.
constexpr ObjectStart kSet8[] = {
    {560, 385, 0, 0, 0.6f, 150},
    {555, 357, 0, 0, 0.45f, 125},
    {555, 333, 0, 0, 0.3f, 100},
};
// Discs that spin fast in place: drift 0 leaves mueveX at 0.
constexpr ObjectStart kSet9[] = {
    {79, 314, 60, -200, 0.5f, 0},
    {218, 286, 48, 220, 0.35f, 0},
    {373, 328, 175, -100, 0.5f, 0},
};

// Zero counts as positive, so a zero turn gives direction +1 with speed 0.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

std::shared_ptr<TanimItem> MakeStar(const StarStart& s) {
  auto item = std::make_shared<TanimItem>();
  item->x = item->oldx = s.x;
  item->y = s.y;
  item->rotacion = item->oldrotacion = s.angle;
  // The table's signed turn is split into a speed and a direction; e.g. turn -10 gives speed 10
  // and DirRotacion -1.
  item->speedrotacion = s.turn < 0 ? -s.turn : s.turn;
  item->DirRotacion = Sign(s.turn);
  item->escala = s.scale;
  item->oldscala = 0;  // drawn growing from nothing during the first step
  item->escalaMin = s.minScale;
  item->escalaMax = s.maxScale;
  item->EscalaInc = s.step;
  item->escaladir = s.dir;
  item->alfa = item->oldalfa = 0.8f;
  item->rota = 1;
  item->cambiaescala = 1;
  return item;
}

std::shared_ptr<TanimItem> MakeObject(const ObjectStart& o, float scale) {
  auto item = std::make_shared<TanimItem>();
  item->x = item->oldx = o.x;
  item->y = o.y;
  item->rotacion = item->oldrotacion = o.angle;
  // Only a nonzero turn or drift switches on rotation or movement in Update.
  item->rota = o.turn != 0 ? 1 : 0;
  item->speedrotacion = o.turn < 0 ? -o.turn : o.turn;
  item->DirRotacion = Sign(o.turn);
  item->escala = item->oldscala = scale;
  item->alfa = item->oldalfa = 1.0f;
  // Objects always drift leftwards, because Update multiplies xspeed by this -1.
  item->direccionX = -1;
  item->xspeed = o.drift;
  item->mueveX = o.drift != 0 ? 1 : 0;
  return item;
}

}  // namespace

int Tescenario::CrearFondoEscenario(int Level, const TImage& ifondo, const TImage& ifrente,
                                    const TImage& iImgItem) {
  fondo = ifondo;
  Frente = ifrente;
  ImgItem = iImgItem;
  // Clearing first means a second call replaces the items instead of adding to them.
  ClearList(AnimItems);
  if (ImgItem) MidHandleImage(ImgItem);

  auto add = [&](const std::shared_ptr<TanimItem>& item) {
    // Without an item picture the items still animate, but Render skips them.
    if (ImgItem) item->img = ImgItem;
    ListAddLast(AnimItems, item);
  };
  auto stars = [&](const auto& table) {
    for (const auto& s : table) add(MakeStar(s));
  };
  // Level is a digit: 1..9 pick those sets and 0 picks the tenth table; any other value leaves the
  // list empty.
  switch (Level) {
    case 1: stars(kSet1); break;
    case 2: stars(kSet2); break;
    case 3:
    case 4:
      for (const auto& o : kRocks) add(MakeObject(o, o.scale));
      break;
    case 5:
      // Same positions, angles and drifts as sets 3 and 4, only smaller.
      for (int i = 0; i < 7; ++i) add(MakeObject(kRocks[i], kSet5Scales[i]));
      break;
    case 6: stars(kSet6); break;
    case 7: stars(kSet7); break;
    case 8:
      for (const auto& o : kSet8) add(MakeObject(o, o.scale));
      break;
    case 9:
      for (const auto& o : kSet9) add(MakeObject(o, o.scale));
      break;
    case 0: stars(kSet10); break;
    default: break;
  }
  return 0;
}

int Tescenario::Update() {
  AnimItems->ForEach([](const std::shared_ptr<TanimItem>& it) {
    if (it->mueveX == 1) {
      it->oldx = it->x;
      it->x = it->x + FRlogic::PixelPerSecond(it->xspeed) * it->direccionX;
      // Reappear on the right, under the side panel, without a sweep.
      if (it->x < -50) {
        it->x = 560;
        it->oldx = 560;
      }
    }
    if (it->rota == 1) {
      it->oldrotacion = it->rotacion;
      // The angle is not wrapped, so it grows or shrinks without bound.
      it->rotacion = it->rotacion + it->speedrotacion * it->DirRotacion;
    }
    if (it->cambiaescala == 1) {
      it->oldscala = it->escala;
      it->escala = it->escala + it->EscalaInc * it->escaladir;
      // Bounce: e.g. the first set 1 star at 0.6 with step 0.07 goes 0.67, 0.74, 0.81, is clamped
      // to 0.8 and starts shrinking.
      if (it->escala > it->escalaMax) {
        it->escala = it->escalaMax;
        it->escaladir = -it->escaladir;
      }
      if (it->escala < it->escalaMin) {
        it->escala = it->escalaMin;
        it->escaladir = -it->escaladir;
      }
    }
  });
  return 0;
}

int Tescenario::Render() {
  SetBlend(ALPHABLEND);
  SetScale(1, 1);
  // Drawn at -5,-5: the 530-wide pictures leave a margin for the screen shake.
  if (fondo) DrawImage(fondo, -5, -5, 0);
  AnimItems->ForEach([](const std::shared_ptr<TanimItem>& it) {
    if (!it->img) return;
    // y is not interpolated because no item ever moves vertically.
    float scale = FRlogic::Between(it->escala, it->oldscala);
    float angle = FRlogic::Between(it->rotacion, it->oldrotacion);
    float alpha = FRlogic::Between(it->alfa, it->oldalfa);
    float x = FRlogic::Between(it->x, it->oldx);
    SetAlpha(alpha);
    SetRotation(angle);
    SetScale(scale, scale);
    DrawImage(it->img, x, it->y, it->frame);
  });
  // Reset so the foreground is drawn unrotated, unscaled and opaque.
  SetAlpha(1);
  SetRotation(0);
  SetScale(1, 1);
  if (Frente) DrawImage(Frente, -5, -5, 0);
  return 0;
}

ScenerySetFiles SceneryFiles(int set) {
  // The relative names, as registered; the game screen loads them through asset::Incbin.
  using asset::File;
  namespace pic = asset::gfx_fondo;
  static const ScenerySetFiles kFiles[10] = {
      {File(pic::fondo1), File(pic::frente1), File(pic::ItemA1)},
      {File(pic::fondo2), File(pic::frente2), File(pic::ItemA1)},
      {File(pic::fondo3), File(pic::frente3), File(pic::ItemA3b)},
      {File(pic::fondo4), File(pic::frente4b), File(pic::ItemA4)},
      {File(pic::fondo5), File(pic::frente5c), File(pic::ItemA5)},
      {File(pic::fondo6), File(pic::frente6), File(pic::ItemA1)},
      {File(pic::fondo7), File(pic::frente7b), File(pic::ItemA1)},
      {File(pic::fondo8), File(pic::frente8), File(pic::ItemA8)},
      {File(pic::fondo9), File(pic::frente9), File(pic::ItemA9b)},
      {File(pic::fondo10), File(pic::frente10), File(pic::ItemA1)},
  };
  // Sets are numbered 1..10 while kFiles is indexed from 0; e.g. set 10 reads kFiles[9].
  if (set < 1 || set > 10) return {nullptr, nullptr, nullptr};
  return kFiles[set - 1];
}

int ScenerySetOfDigit(int digit) {
  if (digit < 0 || digit > 9) return 0;
  // e.g. digit 3 gives set 3, and digit 0 (levels 10, 20, ...) gives set 10.
  return digit == 0 ? 10 : digit;
}

int SceneryDigit(int level) {
  std::string text = std::to_string(level);
  // e.g. level 27 becomes "27", whose last character gives 7.
  return text.back() - '0';
}
