// Snack Town in the browser: the same game host as the desktop (content, saved game, scene), run in
// the page's canvas by the web host. The page (web/site/shell.js) mounts the saved-game folder from
// IndexedDB before this starts, preloads the content and the font, and calls the exports below.
// The browser tests' module links web/src/TestHooks.cpp beside this file; the shipped one does not.
#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/web/WebHost.h"
#include "engine/backends/web/WebNotificationService.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"
#include "game/ui/PopupManager.h"

namespace {
// The saved game's folder: an IndexedDB-backed mount made by the page.
constexpr const char* kSaveDir = "/save";
bool g_backPressed = false;
std::string g_status;

int RunInPage(const HostOptions& options, engine::Scene& scene, const std::function<bool()>& afterFrame) {
  engine::sdl::DesktopHostOptions desktop;
  desktop.width = options.windowWidth;
  desktop.height = options.windowHeight;
  desktop.title = "Snack Town";
  desktop.pauseInBackground = false;
  // Static: the page keeps it for its whole life (Run never returns).
  static std::unique_ptr<engine::web::WebHost> host;
  host = std::make_unique<engine::web::WebHost>(desktop);
  std::string error;
  if (!host->Init(error)) {
    std::fprintf(stderr, "Cannot start the game in this page: %s\n", error.c_str());
    return 4;
  }
  static std::function<bool()> after;
  after = afterFrame;
  static bool first = true;
  host->Run(scene, [](engine::Scene&) {
    if (!first) after();
    first = false;
    // Back arrives between frames; it acts at the start of the next one, like a tap.
    if (g_backPressed) {
      g_backPressed = false;
      engine::Application::PressBack();
    }
  });
  return 0;
}
}  // namespace

extern "C" {
// visibilitychange / pagehide: 0 = hidden (saved before this returns), 1 = shown again.
EMSCRIPTEN_KEEPALIVE void snack_web_focus(int focused) {
  if (engine::web::WebHost* host = engine::web::WebHost::Current()) host->PageFocus(focused != 0);
}
// The back gesture or the Escape key.
EMSCRIPTEN_KEEPALIVE void snack_web_back() { g_backPressed = true; }
EMSCRIPTEN_KEEPALIVE void snack_web_safe_area(float left, float top, float right, float bottom) {
  if (engine::web::WebHost* host = engine::web::WebHost::Current()) host->SetSafeInsets(left, top, right, bottom);
}
EMSCRIPTEN_KEEPALIVE const char* snack_web_status() {
  engine::web::WebHost* host = engine::web::WebHost::Current();
  g_status = host ? host->Status() : std::string("{}");
  return g_status.c_str();
}
}

int main() {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  engine::Application::SetPlatform(std::make_unique<engine::web::WebPlatform>());
  // Shown by the page only where the player already allowed it; the game never asks at start.
  static engine::web::WebNotificationService notifications;
  engine::NotificationService::SetCurrent(&notifications);
  HostOptions options;
  options.contentDir = "/content";
  options.dataDir = kSaveDir;
  options.windowWidth = 360;
  options.windowHeight = 640;
  return GameHost::Run(options, {}, RunInPage);
}
