/*
 * Queues a whole gesture as steps and plays one step into the engine's input per Feed call, so a
 * gesture lasts as many frames as it has steps. `next_` is the cursor, and the finger is busy
 * until it reaches the end of `steps_`. `down_` and `at_` record the last touch fed, which lets
 * Lift release it in place.
 */
#include "game/autoplayer/AutoplayerFinger.h"

#include <algorithm>

#include "engine/input/Input.h"

bool AutoplayerFinger::Start() {
  if (Busy()) return false;
  steps_.clear();
  next_ = 0;
  return true;
}

bool AutoplayerFinger::Tap(engine::Vec2 screen) {
  if (!Start()) return false;
  steps_.push_back({Kind::Down, screen});
  steps_.push_back({Kind::Up, screen});
  ++taps_;
  return true;
}

bool AutoplayerFinger::Drag(engine::Vec2 from, engine::Vec2 to, int moveFrames, int restFrames) {
  if (!Start()) return false;
  // At least one move keeps the division below valid. With 4 moves t runs 0.25, 0.5, 0.75, 1, so
  // the last one lands on `to`.
  moveFrames = std::max(1, moveFrames);
  steps_.push_back({Kind::Down, from});
  for (int i = 1; i <= moveFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    steps_.push_back({Kind::Move, from + (to - from) * t});
  }
  for (int i = 0; i < restFrames; ++i) steps_.push_back({Kind::Rest, to});
  steps_.push_back({Kind::Up, to});
  ++drags_;
  return true;
}

void AutoplayerFinger::Feed() {
  if (!Busy()) return;
  const Step& step = steps_[next_++];
  at_ = step.position;
  switch (step.kind) {
    case Kind::Down:
      engine::Input::TouchDown(kTouchId, at_);
      down_ = true;
      break;
    case Kind::Move: engine::Input::TouchMove(kTouchId, at_); break;
    case Kind::Rest: break;
    case Kind::Up:
      engine::Input::TouchUp(kTouchId, at_);
      down_ = false;
      break;
  }
}

void AutoplayerFinger::Lift() {
  next_ = steps_.size();
  // No touch-up is sent when the queued Down was never fed.
  if (down_) engine::Input::TouchUp(kTouchId, at_);
  down_ = false;
}
