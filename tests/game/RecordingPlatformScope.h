#pragma once
// For the length of a test: the headless platform, a device that can vibrate and counts the pulses
// (the plain platform, the desktop's, cannot vibrate).
#include <memory>

#include "engine/backends/headless/RecordingPlatform.h"
#include "engine/core/Application.h"

class RecordingPlatformScope {
 public:
  RecordingPlatformScope() {
    auto p = std::make_unique<engine::RecordingPlatform>();
    platform_ = p.get();
    engine::Application::SetPlatform(std::move(p));
  }
  ~RecordingPlatformScope() { engine::Application::SetPlatform(nullptr); }
  RecordingPlatformScope(const RecordingPlatformScope&) = delete;
  RecordingPlatformScope& operator=(const RecordingPlatformScope&) = delete;

  int Pulses() const { return platform_->Pulses(); }

 private:
  engine::RecordingPlatform* platform_;
};
