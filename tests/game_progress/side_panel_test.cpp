// The side panel's veil and weapon-slot glow.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/side_panel.h"
#include "platform/headless.h"

TEST(SidePanel, VeilRisesInFourStepsOnceTheGameIsLost) {
  TPanel p;
  p.update();
  EXPECT_FLOAT_EQ(p.Alfa, 0);
  p.Quitar = 1;
  const float expected[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
  for (float e : expected) {
    p.update();
    EXPECT_NEAR(p.Alfa, e, 1e-6);
  }
  EXPECT_FLOAT_EQ(p.oldalfa, 1);
}

TEST(SidePanel, SlotGlowStepsOncePerFrameAndTurnsPastItsLimit) {
  headless::SetClock(1000);
  TPanel p;
  // Frames 16 ms apart: one degree per frame, up to one past the limit, then
  // down to -1 and up again: 94 frames for the charge shots.
  int clock = 1000, frames = 0, peak = 0, low = 0;
  for (; frames < 94; ++frames) {
    clock += 16;
    headless::SetClock(clock);
    p.DibujarArmaVertical(8);
    peak = std::max(peak, p.ValorVariable);
    low = std::min(low, p.ValorVariable);
  }
  EXPECT_EQ(peak, 46);
  EXPECT_EQ(low, -1);
  EXPECT_EQ(p.ValorVariable, 0);
  EXPECT_EQ(p.direccion, 1);
  // Two renders within 5 ms step once.
  int before = p.ValorVariable;
  headless::SetClock(clock + 16);
  p.DibujarEscudo();
  p.DibujarNodata();
  EXPECT_EQ(p.ValorVariable, before + 1);
}
