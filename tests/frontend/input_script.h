// A timeline of scripted input on the virtual clock: each step acts on the
// first Flip at or after its time, so a test says what the player does and
// when, not on which frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace test_input {

class InputScript {
 public:
  // Nothing happens for `ms`.
  InputScript& Wait(int ms) { return Add(nullptr, ms); }
  // Holds the key for `ms` (shorter than 200 ms acts once on a repeating direction).
  InputScript& Hold(int code, int ms = 100) {
    Add([code] { headless::KeyPress(code); }, ms);
    return Add([code] { headless::KeyRelease(code); }, 0);
  }
  InputScript& Press(int code) { return Add([code] { headless::KeyPress(code); }, 0); }
  InputScript& Release(int code) { return Add([code] { headless::KeyRelease(code); }, 0); }
  // Down now, up after the next frame.
  InputScript& Tap(int code) { return Add([code] { headless::KeyTap(code); }, 0); }
  InputScript& Do(std::function<void()> action, int thenWaitMs = 0) { return Add(std::move(action), thenWaitMs); }

  // Call from the Flip hook.
  void OnFlip() {
    const int now = MilliSecs();
    if (!started_) {
      started_ = true;
      nextAt_ = now;
    }
    while (next_ < steps_.size() && now >= nextAt_) {
      const Step& s = steps_[next_++];
      if (s.action) s.action();
      nextAt_ = now + s.waitMs;
    }
  }
  bool Done() const { return next_ >= steps_.size(); }

 private:
  struct Step {
    std::function<void()> action;
    int waitMs;
  };
  InputScript& Add(std::function<void()> action, int waitMs) {
    steps_.push_back({std::move(action), waitMs});
    return *this;
  }
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool started_ = false;
  int nextAt_ = 0;
};

}  // namespace test_input
