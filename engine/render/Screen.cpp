/*
 * Holds the screen size and safe area in file-wide state that Set and SetSafeArea replace.
 */
#include "engine/render/Screen.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
int g_width = 1080;
int g_height = 1920;
Rect g_safe{0, 0, 1080, 1920};
bool g_safeSet = false;
}  // namespace

Event<int, int> Screen::OnSizeChanged;

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Aspect() {
  // 1080 by 1920 gives 0.5625; a height of 0 gives 1.
  return g_height > 0 ? static_cast<float>(g_width) / static_cast<float>(g_height) : 1.0f;
}
Rect Screen::SafeArea() {
  // The full screen until SetSafeArea is called; after that, Set leaves the stored rect unchanged.
  return g_safeSet ? g_safe : Rect{0, 0, static_cast<float>(g_width), static_cast<float>(g_height)};
}
void Screen::Set(int width, int height) {
  if (width == g_width && height == g_height) return;
  // Stored before the event, so handlers reading Width and Height get the new size.
  g_width = width;
  g_height = height;
  SceneObject::LayoutChanged();  // every canvas's size follows the screen
  OnSizeChanged.Raise(width, height);
}
void Screen::SetSafeArea(Rect area) {
  g_safe = area;
  g_safeSet = true;
}

}  // namespace engine
