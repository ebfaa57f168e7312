#pragma once
// The autoplayer's finger: turns gestures into engine::Input touches, one step per frame, fed between
// frames exactly as the desktop backend feeds the mouse (after Input::BeginFrame, before the step).
//
// Timing: a tap is down in one frame and up in the next (1/60 s at the simulator's step, well inside
// the touch camera's 0.4 s and its 20-pixel tap rules). A drag goes down, moves in even steps, rests,
// then lifts; a rest longer than the touch camera's 0.1 s momentum window leaves no fling.
//
// Contract: one gesture at a time; a new one while Busy() is refused (false). Feed() must be called
// once before every frame while Busy().
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class AutoplayerFinger {
 public:
  static constexpr int kTouchId = 1;

  bool Busy() const { return next_ < steps_.size(); }
  bool Tap(engine::Vec2 screen);
  bool Drag(engine::Vec2 from, engine::Vec2 to, int moveFrames, int restFrames);
  // Feeds this frame's step of the gesture under way, if any.
  void Feed();
  // Drops what is left of the gesture, lifting the finger where it is (before an absence).
  void Lift();

  int64_t Taps() const { return taps_; }
  int64_t Drags() const { return drags_; }

 private:
  enum class Kind { Down, Move, Rest, Up };
  struct Step {
    Kind kind;
    engine::Vec2 position;
  };
  bool Start();

  std::vector<Step> steps_;
  size_t next_ = 0;
  bool down_ = false;
  engine::Vec2 at_;
  int64_t taps_ = 0;
  int64_t drags_ = 0;
};
