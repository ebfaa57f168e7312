#include "engine/backends/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"

namespace engine::web {
namespace {
WebHost* g_current = nullptr;

double NowSeconds() { return emscripten_get_now() / 1000.0; }
}  // namespace

WebHost::WebHost(sdl::DesktopHostOptions options) : desktop_(std::move(options)) { g_current = this; }

WebHost::~WebHost() {
  if (g_current == this) g_current = nullptr;
}

WebHost* WebHost::Current() { return g_current; }

bool WebHost::Init(std::string& error) { return desktop_.Init(error); }

void WebHost::Run(Scene& scene, std::function<void(Scene&)> onFrame) {
  scene_ = &scene;
  onFrame_ = std::move(onFrame);
  if (!desktop_.Start(scene)) return;
  lastTime_ = -1.0;
  // 0 fps: the browser's animation frames. Simulated as an infinite loop: this call never returns, so
  // the caller's stack (the scene, the store, the content) stays alive for as long as the page is.
  emscripten_set_main_loop_arg(&WebHost::AnimationFrameThunk, this, 0, 1);
}

void WebHost::AnimationFrameThunk(void* self) { static_cast<WebHost*>(self)->AnimationFrame(); }

void WebHost::AnimationFrame() {
  const double now = NowSeconds();
  ++animationFrames_;
  // The first frame steps once, so the first picture shows at once.
  const int steps = lastTime_ < 0.0 ? 1 : budget_.Advance(now - lastTime_);
  lastTime_ = now;
  // Only the last step is drawn: the browser shows one picture per animation frame, and drawing the
  // others too made a slow frame slower still (more steps next time, each drawn: a spiral).
  for (int i = 0; i < steps; ++i) {
    ApplySafeArea();
    const double start = NowSeconds();
    desktop_.Frame(*scene_, onFrame_, i + 1 == steps);
    workSeconds_ += NowSeconds() - start;
    ++steps_;
  }
}

void WebHost::ApplySafeArea() {
  const int w = Screen::Width();
  const int h = Screen::Height();
  double cssWidth = 0.0, cssHeight = 0.0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS || cssWidth <= 0.0)
    return;
  const float scale = static_cast<float>(w / cssWidth);
  const Rect area{insets_[0] * scale, insets_[3] * scale, w - (insets_[0] + insets_[2]) * scale,
                  h - (insets_[1] + insets_[3]) * scale};
  if (area != Screen::SafeArea() || w != appliedWidth_ || h != appliedHeight_) {
    Screen::SetSafeArea(area);
    appliedWidth_ = w;
    appliedHeight_ = h;
  }
}

void WebHost::PageFocus(bool focused) {
  Application::SetFocus(focused);
  if (!focused) {
    if (KeyValueStore::HasCurrent()) {
      KeyValueStore::Current().Save();
      KeyValueStore::Current().Flush();
    }
  } else {
    // No catching up on the time away: the next frame starts a fresh budget.
    lastTime_ = -1.0;
    budget_.Reset();
  }
}

void WebHost::SetSafeInsets(float left, float top, float right, float bottom) {
  const float values[4] = {left, top, right, bottom};
  for (int i = 0; i < 4; ++i) insets_[i] = std::isfinite(values[i]) && values[i] > 0.0f ? values[i] : 0.0f;
  appliedWidth_ = 0;
}

std::string WebHost::Status() const {
  char line[256];
  const Rect safe = Screen::SafeArea();
  std::snprintf(line, sizeof line,
                "{\"animationFrames\":%lld,\"steps\":%lld,\"gameSeconds\":%.3f,\"workMsPerStep\":%.3f,"
                "\"width\":%d,\"height\":%d,\"safe\":[%.0f,%.0f,%.0f,%.0f],\"focus\":%s}",
                animationFrames_, steps_, steps_ * budget_.Step(), steps_ ? workSeconds_ * 1000.0 / steps_ : 0.0,
                Screen::Width(), Screen::Height(), safe.x, safe.y, safe.width, safe.height,
                Application::HasFocus() ? "true" : "false");
  return line;
}

}  // namespace engine::web
