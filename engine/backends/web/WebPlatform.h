#pragma once
// The platform services in a browser: vibration through navigator.vibrate where the browser has it
// (phones' browsers; desktop ones mostly not), and the store page opened in a new tab. The store
// page's address is the manifest metadata "store_page_url", with "{id}" replaced by the application
// identifier; without it the request is only logged, as on the desktop.
#include "engine/core/Application.h"

namespace engine::web {

class WebPlatform final : public Platform {
 public:
  static constexpr int kVibrationMs = 40;

  void OpenStorePage(std::string_view appIdentifier) override;
  bool SupportsVibration() const override;
  void Vibrate() override;
  // A page does not close itself: back on the home screen asks nothing there.
  bool CanQuit() const override { return false; }
};

}  // namespace engine::web
