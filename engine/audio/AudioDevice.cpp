#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingAudioDevice.h"

namespace engine {
namespace {
AudioDevice* g_current = nullptr;
}

AudioDevice& AudioDevice::Current() {
  if (g_current) return *g_current;
  // Keeps time so IsPlaying stays meaningful, but records nothing: a fast-forward simulation plays
  // sounds by the thousand.
  static RecordingAudioDevice fallback(false);
  return fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) { g_current = device; }

}  // namespace engine
