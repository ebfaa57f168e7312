#pragma once
// The headless platform: a device that can vibrate and counts the pulses asked of it instead of
// vibrating, so tests (and the headless host) can read what the game asked. The desktop build keeps
// the plain Platform, which cannot vibrate.
#include "engine/core/Application.h"

namespace engine {

class RecordingPlatform : public Platform {
 public:
  bool SupportsVibration() const override { return true; }
  void Vibrate() override { ++pulses_; }

  int Pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

}  // namespace engine
