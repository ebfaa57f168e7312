#include "engine/render/Screen.h"

#include "engine/core/EngineContext.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  Rect safe{0, 0, 1080, 1920};
  bool safeSet = false;
};
ScreenState& State() { return EngineContext::Current().Get<ScreenState>(); }
}  // namespace

Event<int, int> Screen::OnSizeChanged;

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Aspect() {
  const ScreenState& s = State();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}
Rect Screen::SafeArea() {
  const ScreenState& s = State();
  return s.safeSet ? s.safe : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::Set(int width, int height) {
  ScreenState& s = State();
  if (width == s.width && height == s.height) return;
  s.width = width;
  s.height = height;
  SceneObject::LayoutChanged();  // every canvas's size follows the screen
  OnSizeChanged.Raise(width, height);
}
void Screen::SetSafeArea(Rect area) {
  State().safe = area;
  State().safeSet = true;
}

}  // namespace engine
