#pragma once
// The pointer of the UI tests, driven one frame per call through the input path a finger takes: each
// call begins an input frame, changes the touch and steps the scene once (`Self::Frame()`). Mixed into
// the engine's UI test scene and the game's screen test world, so both press, drag and tap alike.
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace uitest {

template <class Self>
class PointerSteps {
 public:
  // The screen size with a full safe area.
  static void SetScreen(int w, int h) {
    engine::Screen::Set(w, h);
    engine::Screen::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
  }

  void Press(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchDown(0, p);
    Step();
  }
  void MoveTo(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchMove(0, p);
    Step();
  }
  void Release(engine::Vec2 p) {
    engine::Input::BeginFrame();
    engine::Input::TouchMove(0, p);
    engine::Input::TouchUp(0, p);
    Step();
  }
  void Idle(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      Step();
    }
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press at `from`, move to `to` in `steps` equal frames (by default `Self::kDragSteps`), release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = Self::kDragSteps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
  }

 private:
  void Step() { static_cast<Self&>(*this).Frame(); }
};

}  // namespace uitest
