/*
 * Translates SDL events into calls on Input, Screen and Application. Handle reads the drawable
 * size and pixel scale afresh for each event and converts pointer positions to drawable pixels
 * with y up before passing them on. Focus, minimise, restore and close events go through
 * WindowState, which updates the two flags, releases a held mouse button, reports focus and
 * flushes the store, in that order.
 */
#include "engine/backends/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"

namespace engine::sdl {
namespace {
constexpr int kMouseId = 0;
// Keeps the low 30 bits and adds 1, so the result is positive and never equals kMouseId: finger 0
// becomes pointer 1.
int FingerId(SDL_FingerID id) { return 1 + static_cast<int>(static_cast<uint64_t>(id) & 0x3FFFFFFF); }
}  // namespace

void SdlInput::RefreshScreen() {
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  // An empty size is not passed on, so the last usable screen size stays in force.
  if (w > 0 && h > 0) Screen::Set(w, h);
}

void SdlInput::WindowState(bool focused, bool minimized) {
  focused_ = focused;
  minimized_ = minimized;
  const bool active = WindowActive();
  if (!active && mouseDown_) {
    mouseDown_ = false;
    // No new position comes with a focus change, so the release happens where the mouse was last
    // seen.
    Input::TouchUp(kMouseId, {lastX_, lastY_});
  }
  Application::SetFocus(active);
  // Going to the background: what the game saved on the focus loss reaches the disk before the system
  // may end the process.
  if (!active && KeyValueStore::HasCurrent()) KeyValueStore::Current().Flush();
}

void SdlInput::Handle(const SDL_Event& e, bool& quit) {
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  float sx = 1.0f, sy = 1.0f;
  window_.PixelScale(sx, sy);
  // Window coordinates are scaled to pixels, then y is flipped: with a scale of 2 and a height of
  // 1920, y 100 becomes 1920 - 200 = 1720.
  auto mouse = [&](int x, int y) {
    lastX_ = static_cast<float>(x) * sx;
    lastY_ = static_cast<float>(h) - static_cast<float>(y) * sy;
    return Vec2{lastX_, lastY_};
  };
  // SDL gives finger positions as fractions of the window, so y 0.25 at a height of 1920 becomes
  // 1440.
  auto finger = [&](float x, float y) { return Vec2{x * static_cast<float>(w), (1.0f - y) * static_cast<float>(h)}; };

  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Input::TouchDown(kMouseId, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // mouseDown_ is already false if losing focus released the button, so the late button-up
      // doesn't send a second TouchUp.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      Input::TouchUp(kMouseId, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::TouchMove(kMouseId, mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Input::TouchDown(FingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Input::TouchMove(FingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Input::TouchUp(FingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
#ifndef __EMSCRIPTEN__
    // In a page the shell sends back itself (Escape and the back gesture), once.
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Application::PressBack();
      break;
#endif
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: WindowState(false, minimized_); break;
        case SDL_WINDOWEVENT_MINIMIZED: WindowState(focused_, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: WindowState(true, minimized_); break;
        case SDL_WINDOWEVENT_RESTORED:
          // A restored window comes back in front, whether or not its focus event follows.
          WindowState(true, false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshScreen(); break;
        case SDL_WINDOWEVENT_CLOSE:
          // Focus goes first, so the game has been told and the store flushed before the host sees
          // quit.
          WindowState(false, minimized_);
          quit = true;
          break;
        default: break;
      }
      break;
    case SDL_QUIT:
      WindowState(false, minimized_);
      quit = true;
      break;
    default: break;
  }
}

}  // namespace engine::sdl
