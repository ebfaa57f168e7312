#pragma once
// The browser host: the desktop's SDL backend (window = the page's canvas, WebGL renderer, SDL_mixer
// audio) driven by the browser's animation frames instead of a loop of our own.
//
//   engine::web::WebHost host(options);           // options as for the desktop host
//   if (!host.Init(error)) { ... }
//   host.Run(scene, onFrame);                     // never returns; the browser calls the frames
//
// Timing: each animation frame runs the whole 1/60 s game steps its real time holds (StepBudget), so
// the game runs at the same speed on a 60, 90, 120 or 144 Hz screen (at 120 Hz every other animation
// frame steps); a gap (a hidden page gets no frames) is not caught up: time away is the game's
// offline time, told through the focus loss. Of the steps of one animation frame only the last is
// drawn (the others' pictures would never be shown).
//
// The page talks to the host through C functions exported from the module (see web/src/main.cpp):
// focus changes (a hidden, closed or reloaded page is a focus loss that saves at once), the safe area
// in CSS pixels, and the status line the tests read.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/core/Math.h"
#include "engine/core/StepBudget.h"

namespace engine {
class Scene;
}

namespace engine::web {

class WebHost {
 public:
  explicit WebHost(sdl::DesktopHostOptions options);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  bool Init(std::string& error);
  // Starts the animation-frame loop and never returns (Emscripten leaves the caller's stack in place).
  void Run(Scene& scene, std::function<void(Scene&)> onFrame);

  // The page's calls (through the module's exports).
  static WebHost* Current();
  // Focus from the page's visibility: false is raised and the store saved before this returns.
  void PageFocus(bool focused);
  // The browser's safe-area insets (notch, home bar) in CSS pixels.
  void SetSafeInsets(float left, float top, float right, float bottom);
  // One line of JSON: animation frames, game steps, game time, mean game work per step (ms), screen.
  std::string Status() const;

 private:
  void AnimationFrame();
  static void AnimationFrameThunk(void* self);
  void ApplySafeArea();

  sdl::DesktopHost desktop_;
  Scene* scene_ = nullptr;
  std::function<void(Scene&)> onFrame_;
  double lastTime_ = -1.0;
  StepBudget budget_;
  long long animationFrames_ = 0;
  long long steps_ = 0;
  double workSeconds_ = 0.0;
  float insets_[4] = {0, 0, 0, 0};  // left, top, right, bottom, CSS pixels
  int appliedWidth_ = 0;
  int appliedHeight_ = 0;
};

}  // namespace engine::web
