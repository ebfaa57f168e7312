#include "engine/backends/web/WebPlatform.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::web {
namespace {
// clang-format off
EM_JS(int, snack_can_vibrate, (), {
  return (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') ? 1 : 0;
});
EM_JS(void, snack_vibrate, (int ms), {
  try { navigator.vibrate(ms); } catch (e) {}
});
EM_JS(void, snack_open_tab, (const char* url), {
  const address = UTF8ToString(url);
  if (Module.onOpenTab) Module.onOpenTab(address);
  window.open(address, '_blank', 'noopener');
});
// clang-format on
}  // namespace

void WebPlatform::OpenStorePage(std::string_view appIdentifier) {
  std::string url = GetMetadata("store_page_url");
  if (url.empty()) {
    Platform::OpenStorePage(appIdentifier);
    return;
  }
  if (const size_t at = url.find("{id}"); at != std::string::npos) url.replace(at, 4, appIdentifier);
  // Only web addresses leave the game: a metadata value is not a way to run script in the page.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    LogWarning("store_page_url: expected an http(s) address; the store page stays closed");
    return;
  }
  snack_open_tab(url.c_str());
}

bool WebPlatform::SupportsVibration() const { return snack_can_vibrate() != 0; }

void WebPlatform::Vibrate() {
  if (SupportsVibration()) snack_vibrate(kVibrationMs);
}

}  // namespace engine::web
