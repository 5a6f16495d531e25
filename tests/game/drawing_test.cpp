// What the playfield types draw, read back from the back buffer: positions
// interpolated between logic steps, and the shot drawn narrower than tested.
#include <gtest/gtest.h>

#include "game_test_support.h"

namespace {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetProgramGlobals();
    PlatformInit();
    Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
    FRlogic::Setup();
    Cls();
  }
  void TearDown() override { headless::Reset(); }
  static bool Lit(int x, int y) { return (headless::BackBufferPixel(x, y) & 0xFFFFFF) != 0; }
};

}  // namespace

TEST_F(DrawingTest, BulletsAreDrawnAtTheirInterpolatedHeight) {
  TWeapons guns;
  guns.crearBala(gametest::Bullets(), 100, 300, -285, 4, 1, 1, 4, nullptr);  // drawn from y 280 towards 300
  FRlogic::Accumulator = 50;                                                 // t = 0.4: y 288
  guns.Render();
  // Drawn 0.8 x 0.9 of its 28 units: 22.4 x 25.2 around (100, 288).
  EXPECT_TRUE(Lit(100, 277));
  EXPECT_TRUE(Lit(100, 299));
  EXPECT_FALSE(Lit(100, 273));
  EXPECT_FALSE(Lit(100, 303));
  EXPECT_TRUE(Lit(110, 288));
  EXPECT_FALSE(Lit(113, 288)) << "a normal shot is drawn narrower than its 28 units";
}

TEST_F(DrawingTest, ShipAndEnemiesAreDrawnBetweenTheirSteps) {
  Tplayer ship;
  ship.crear(gametest::Sheet(), 13, nullptr);
  ship.Player_OldX = 100;
  ship.x = 200;
  FRlogic::Accumulator = 100;  // t = 0.8: x 180
  ship.render();
  // Cell 13 at 0.7 x 0.8: 60.2 wide, 68.8 high around (180, 460).
  EXPECT_TRUE(Lit(180 - 28, 460));
  EXPECT_TRUE(Lit(180 + 28, 460));
  EXPECT_FALSE(Lit(180 - 33, 460));
  EXPECT_FALSE(Lit(180 + 33, 460));
  ship.destruido = 1;
  Cls();
  ship.render();
  EXPECT_FALSE(Lit(180, 460)) << "a lost ship is not drawn";

  Tola ola;
  ola.Crear(gametest::Sheet(), nullptr);
  ola.listaEnemigos->ForEach([](const std::shared_ptr<Tenemigo>& e) {
    e->oldx = e->relativeX = e->x;
    e->oldy = e->y;
    e->relativeY = e->y + 20;
    e->Alfa = e->oldAlfa = 1;
  });
  Cls();
  FRlogic::Accumulator = 50;  // t = 0.4: 8 units below the row line
  ola.render();
  // Column 1, row 1 at (42, 50), 43 units square.
  EXPECT_TRUE(Lit(42, 50 - 20));
  EXPECT_FALSE(Lit(42, 50 - 24));
  EXPECT_TRUE(Lit(42 - 20, 50));
  EXPECT_FALSE(Lit(42 - 23, 50));
}
