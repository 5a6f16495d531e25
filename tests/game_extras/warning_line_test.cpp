/*
 * Checks the warning line that TlanzaBarrera keeps while AlturaMalo is 310 or more. The tests
 * cover its alpha pulse, its looping alarm, its fade once AlturaMalo drops lower, and where its
 * tiles are drawn. Step advances one 125 ms period and runs update with no wave.
 */
#include "game/warning_line.h"

#include "extras_support.h"

namespace {

class WarningLineTest : public extras::Fixture {
 protected:
  std::shared_ptr<TlanzaBarrera> line = std::make_shared<TlanzaBarrera>();
  TImage tile = gametest::SolidStrip(33, 7, 1, false);
  TSound alarm = extras::Tone(1.25, true);

  std::shared_ptr<Tbarrera> Line() { return line->ListaBarrera->First(); }
  void Step() {
    Tick();
    line->update(nullptr);
  }
};

}  // namespace

TEST_F(WarningLineTest, PulsesBetweenTwoTenthsAndFullWithTheAlarmLoopingWhileLow) {
  line->AlturaMalo = 310;  // exactly at the limit still counts as low
  line->crear(tile, alarm);
  auto b = Line();
  ASSERT_TRUE(b->canal);
  EXPECT_FALSE(ChannelPlaying(b->canal)) << "the alarm waits for the first step";
  // From a starting alpha of 0.4, each step moves 0.2 and turns back at 1.0 and at 0.2.
  const float expected[] = {0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f};
  for (float a : expected) {
    Step();
    ASSERT_NEAR(b->alfa, a, 1e-5) << "step after " << b->oldalfa;
    EXPECT_TRUE(ChannelPlaying(b->canal));
  }
  // The alarm plays at Volumen_FX.
  EXPECT_FLOAT_EQ(extras::Volume(b->canal), Volumen_FX);
  EXPECT_EQ(line->ListaBarrera->Count(), 1);
}

TEST_F(WarningLineTest, ClimbingFormationSilencesTheAlarmAtOnceAndFadesTheLineOut) {
  line->AlturaMalo = 350;
  line->crear(tile, alarm);
  auto b = Line();
  Step();
  Step();  // alpha 0.8, rising
  TChannel alarmChannel = b->canal;
  line->AlturaMalo = 300;
  Step();  // this step still rises with the old direction
  EXPECT_NEAR(b->alfa, 1.0f, 1e-5);
  // The climbing step drops the channel at once and sets its volume to 0, while alfa still moves
  // in its old direction. The line then fades away within six steps.
  EXPECT_EQ(b->canal, nullptr);
  EXPECT_EQ(extras::Volume(alarmChannel), 0.0);
  int steps = 1;
  while (!line->ListaBarrera->IsEmpty() && steps < 20) {
    Step();
    steps++;
  }
  EXPECT_LE(steps, 6);
  EXPECT_TRUE(line->ListaBarrera->IsEmpty());
}

TEST_F(WarningLineTest, ALineTurningBackToPulsingStaysSilent) {
  line->AlturaMalo = 350;
  line->crear(tile, alarm);
  auto b = Line();
  Step();
  // One step with AlturaMalo at 0 turns the line to fading and silences it.
  line->AlturaMalo = 0;
  Step();
  line->AlturaMalo = 350;
  for (int i = 0; i < 12; i++) Step();
  EXPECT_EQ(line->ListaBarrera->Count(), 1) << "low again before it faded: it pulses on";
  // Pulsing again does not restart the alarm, and the channel stays null.
  EXPECT_EQ(b->canal, nullptr);
}

TEST_F(WarningLineTest, WithoutSoundOrPictureItStillPulses) {
  line->AlturaMalo = 400;
  // crear accepts null for both the tile and the alarm.
  line->crear(nullptr, nullptr);
  Step();
  EXPECT_NEAR(Line()->alfa, 0.6f, 1e-5);
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  line->renderf();  // nothing to draw, nothing to fail
}

TEST_F(WarningLineTest, TilesCoverThePlayfieldWidthAtY400) {
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  line->AlturaMalo = 400;
  line->crear(tile, nullptr);
  Cls();
  line->renderf();
  // Solid white tiles at alpha 0.4 from x 0 to 594, rows 400..406.
  EXPECT_NE(headless::BackBufferPixel(0, 400) & 0xFFFFFF, 0u);
  // x 505 lies inside the 16th tile, which covers 495 to 527, on the last row.
  EXPECT_NE(headless::BackBufferPixel(505, 406) & 0xFFFFFF, 0u);
  // Rows 399 and 407 stay black, so the tiles cover exactly the seven rows from 400 to 406.
  EXPECT_EQ(headless::BackBufferPixel(250, 399) & 0xFFFFFF, 0u);
  EXPECT_EQ(headless::BackBufferPixel(250, 407) & 0xFFFFFF, 0u);
}
