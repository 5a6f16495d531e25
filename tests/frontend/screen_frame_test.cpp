// The shared front-end frame: held directions with the 200 ms repeat, which
// of several held controls wins, what the joystick counts, and the confirm
// rule around the opening and closing fades.
#include "frontend/screen_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frontend_fixture.h"

namespace {

using FrameTest = FrontEndTest;

// Runs `frames` frames of a bare screen loop in the frame's order: sample,
// directions, logic step, present, confirm.
void RunBareFrames(ScreenFrame& frame, JoystickAxes axes, int frames, const std::function<void()>& directions,
                   const std::function<void()>& confirm = nullptr) {
  for (int i = 0; i < frames; ++i) {
    // Fades step only on frames where this update reports a logic step (LogicTick 1), so their
    // pace follows the step, not the frame rate.
    FRlogic::update();
    // Sampling comes before the fades step, which is why the button test expects its confirm one
    // frame late.
    frame.SampleJoystick(axes);
    directions();
    if (FRlogic::LogicTick == 1) frame.StepFades();
    Flip(0);
    if (confirm) confirm();
    frame.CheckClosed();
  }
}

struct HeldControl {
  const char* name;
  std::function<void()> hold;
};

TEST_F(FrameTest, AHeldDirectionActsAfterTheEntryLockThenEvery200ms) {
  const HeldControl controls[] = {
      {"stick", [] { headless::JoyAxes(0, 1); }},
      {"hat", [] { headless::JoyHatValue(0.5); }},
      {"key", [] { headless::KeyPress(TeclaDown); }},
  };
  for (const HeldControl& c : controls) {
    SCOPED_TRACE(c.name);
    headless::SetFrameLength(0);  // it times the repeats of a hold to the 60 Hz frame
    UseJoystick(true);
    c.hold();
    Flip(0);  // the held control arrives with the next poll
    ScreenFrame frame;
    frame.LockDirections();
    // TimeToJoy is a clock time in ms, compared below with MilliSecs.
    const int lockEnds = frame.TimeToJoy;
    ScreenFrame::StampClock();
    std::vector<int> acted;
    RunBareFrames(frame, {}, 90, [&] {
      if (frame.TryDirection(Direction::Down, [] { return false; })) acted.push_back(MilliSecs());
    });
    ASSERT_FALSE(acted.empty());
    EXPECT_GT(acted[0], lockEnds);
    // The first action lands within one 60 Hz frame, about 17 ms, of the lock ending.
    EXPECT_LE(acted[0], lockEnds + 17);
    int inFirstSecond = 0;
    for (size_t i = 0; i < acted.size(); ++i) {
      if (acted[i] <= lockEnds + 1000) ++inFirstSecond;
      if (i > 0) {
        EXPECT_GT(acted[i] - acted[i - 1], 200);
        // The 200 ms repeat is rounded up to the next frame boundary, so the gaps fall between 201
        // and 217 ms.
        EXPECT_LE(acted[i] - acted[i - 1], 217);
      }
    }
    // With actions at about 17, 233, 450, 666 and 883 ms after the lock, five fall within the
    // first second; the next, near 1100, does not.
    EXPECT_EQ(inFirstSecond, 5);
    headless::ClearInput();
    // The loop runs several controls in one test, so the platform and fixture are rebuilt between
    // them.
    headless::Reset();
    SetUp();
  }
}

TEST_F(FrameTest, OfSeveralHeldDirectionsTheFirstInOrderWins) {
  struct Case {
    int keyA, keyB;
    Direction winner;
  };
  // Both keys are held, and the loop tries Down, Up, Left, Right in turn. Only the earlier one of
  // each pair may ever act.
  const Case cases[] = {{TeclaDown, TeclaUp, Direction::Down}, {TeclaLeft, Teclaright, Direction::Left}};
  for (const Case& c : cases) {
    headless::ClearInput();
    headless::KeyPress(c.keyA);
    headless::KeyPress(c.keyB);
    Flip(0);
    ScreenFrame frame;
    frame.LockDirections();
    ScreenFrame::StampClock();
    std::vector<Direction> acted;
    RunBareFrames(frame, {true, true}, 60, [&] {
      for (Direction d : {Direction::Down, Direction::Up, Direction::Left, Direction::Right})
        if (frame.TryDirection(d, [] { return false; })) acted.push_back(d);
    });
    // At least three actions in 60 frames, so the winner is seen over several repeats.
    ASSERT_GE(acted.size(), 3u);
    for (Direction d : acted) EXPECT_EQ(d, c.winner);
  }
}

TEST_F(FrameTest, OnlyFullStickDeflectionsAndStraightHatPositionsCount) {
  struct Case {
    const char* name;
    double x, y, hat;
    bool hatFlag;
    bool joystickFlag;
  };
  // Each case lacks one condition: full stick travel, a straight hat position, the hat flag or the
  // joystick flag.
  const Case cases[] = {
      {"stick at 0.99", 0.99, 0.99, -1, true, true},
      {"hat on a diagonal", 0, 0, 0.125, true, true},
      {"hat without the hat flag", 0, 0, 0.5, false, true},
      {"full stick without the joystick flag", 1, 1, 0.5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    headless::ClearInput();
    headless::SetJoystick(true);
    headless::JoyAxes(c.x, c.y);
    headless::JoyHatValue(c.hat);
    TieneJoystick = c.joystickFlag ? 1 : 0;
    TieneHat = c.hatFlag ? 1 : 0;
    Flip(0);
    ScreenFrame frame;
    frame.LockDirections();
    ScreenFrame::StampClock();
    int acted = 0;
    RunBareFrames(frame, {true, true}, 30, [&] {
      for (Direction d : {Direction::Down, Direction::Up, Direction::Left, Direction::Right})
        acted += frame.TryDirection(d, [] { return true; }) ? 1 : 0;
    });
    EXPECT_EQ(acted, 0);
  }
}

TEST_F(FrameTest, AConfirmDuringTheOpeningFadeIsLostAndANewOneAfterItCounts) {
  ScreenFrame frame;
  frame.StartOpening(0.4f);
  ScreenFrame::StampClock();
  // This tap comes before the fade has run and has to be lost.
  headless::KeyTap(disparo1);
  int confirmedAt = -1, fadeEndedAt = -1, frameNo = 0;
  RunBareFrames(
      frame, {}, 60, [&] { ++frameNo; },
      [&] {
        if (fadeEndedAt < 0 && frame.FadeIn.faderActivo == 0) fadeEndedAt = frameNo;
        if (frameNo == 50) headless::KeyTap(disparo1);
        // Only the first confirm is kept. Closing starts right away, so later frames cannot
        // confirm again.
        if (frame.ConfirmPressed() && confirmedAt < 0) {
          confirmedAt = frameNo;
          frame.StartClosing(0.3f);
        }
      });
  ASSERT_GT(fadeEndedAt, 0);
  EXPECT_LT(fadeEndedAt, 50);
  // The new tap on frame 50 counts on that same frame.
  EXPECT_EQ(confirmedAt, 50);
}

TEST_F(FrameTest, AHeldJoystickButtonConfirmsOnTheFirstFrameAfterTheOpeningFade) {
  UseJoystick(false);
  headless::JoyButton(0, true);
  Flip(0);
  ScreenFrame frame;
  frame.StartOpening(0.4f);
  ScreenFrame::StampClock();
  int confirmedAt = -1, lastFadingFrame = -1, frameNo = 0;
  RunBareFrames(
      frame, {}, 60, [&] { ++frameNo; },
      [&] {
        if (frame.FadeIn.faderActivo == 1) lastFadingFrame = frameNo;
        if (frame.ConfirmPressed() && confirmedAt < 0) confirmedAt = frameNo;
      });
  // Sampling happens before the fade steps, so the frame that ends the fade
  // still reads the button as not counting.
  EXPECT_EQ(confirmedAt, lastFadingFrame + 2);
}

TEST_F(FrameTest, OnceClosingNeitherDirectionsNorConfirmsActAndTheLoopEndsWithTheFade) {
  // A direction held from the start must still never act once closing has begun.
  headless::KeyPress(TeclaDown);
  Flip(0);
  ScreenFrame frame;
  ScreenFrame::StampClock();
  frame.StartClosing(0.1f);
  int acted = 0, confirms = 0, steps = 0;
  RunBareFrames(
      frame, {}, 200,
      [&] {
        // Stops counting once the frame reports the closing done.
        if (frame.OpcionElegida == 1) return;
        // Adds one per logic step while the cover runs, to check its 16-step length.
        steps += FRlogic::LogicTick;
        acted += frame.TryDirection(Direction::Down, [] { return true; }) ? 1 : 0;
      },
      [&] {
        if (frame.OpcionElegida == 1) return;
        // A fresh tap every frame, none of which may confirm during the closing.
        headless::KeyTap(disparo1);
        confirms += frame.ConfirmPressed() ? 1 : 0;
      });
  EXPECT_EQ(acted, 0);
  EXPECT_EQ(confirms, 0);
  EXPECT_EQ(frame.OpcionElegida, 1);
  EXPECT_EQ(steps, 16);  // a cover at 0.1 reports its end on its 16th step
}

}  // namespace
