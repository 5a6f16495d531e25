// Small fixtures shared by the gameplay tests: pictures made in memory (so a
// test does not depend on the art), and helpers that drive the formation.
#pragma once

#include <memory>

#include "effects/frlogic.h"
#include "game/formation.h"
#include "game/level.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace gametest {

// A strip of fully opaque cells, handle at the cell centre when centred.
inline TImage SolidStrip(int w, int h, int cells, bool centred) {
  auto img = std::make_shared<Image>();
  img->width = w * cells;
  img->height = h;
  img->cellWidth = w;
  img->cellHeight = h;
  img->cellCount = cells;
  img->hasAlpha = true;
  img->rgba.assign(size_t(img->width) * h * 4, 255);
  if (centred) MidHandleImage(img);
  return img;
}

// The shapes the hit tests use: an 86x86 enemy reference, the 28x28 bullet
// strip and the 86x86 sheet whose cell 13 is the ship.
inline TImage Reference() { return SolidStrip(86, 86, 1, true); }
inline TImage Bullets() { return SolidStrip(28, 28, 6, true); }
inline TImage Sheet() { return SolidStrip(86, 86, 15, true); }

// Interpolation fraction 0: Between() gives the previous-step value.
inline void NoTween() { FRlogic::Accumulator = 0; }

// A fresh program state with the logic clock started and no tweening.
inline void FreshState() {
  headless::Reset();
  ResetProgramGlobals();
  FRlogic::Setup();
  NoTween();
}

struct FormationRig {
  std::shared_ptr<Tola> ola = std::make_shared<Tola>();
  std::shared_ptr<Tplayer> ship = std::make_shared<Tplayer>();
  std::shared_ptr<TWeapons> guns = std::make_shared<TWeapons>();
  std::shared_ptr<Tlevel> level;
  TImage ref = Reference();
  TImage balas = Bullets();

  FormationRig() { ola->Crear(nullptr, nullptr); }

  void Step() {
    ola->update(guns, balas, ship, nullptr, ship, nullptr, nullptr, level, nullptr, nullptr, nullptr, ref);
  }
  // Past the hidden wait and the appearance: the block stands at its rows.
  void ToPlay() {
    for (int i = 0; i < 200 && ola->EstadoInGame != 2; i++) {
      headless::AdvanceClock(125);
      Step();
    }
  }
  std::shared_ptr<Tenemigo> At(int column, int row) {
    std::shared_ptr<Tenemigo> found;
    ola->listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
      if (e->idX == column && e->idY == row) found = e;
    });
    return found;
  }
  void Kill(int column, int row) {
    if (auto e = At(column, row)) ola->listaEnemigos->Remove(e);
    ola->formacion[column][row] = 0;
  }
};

}  // namespace gametest
