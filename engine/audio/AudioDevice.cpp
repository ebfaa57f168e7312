#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingAudioDevice.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct AudioSlot {
  AudioDevice* current = nullptr;
  // Keeps time so IsPlaying stays meaningful, but records nothing: a fast-forward simulation plays
  // sounds by the thousand.
  RecordingAudioDevice fallback{false};
};
}  // namespace

AudioDevice& AudioDevice::Current() {
  AudioSlot& slot = EngineContext::Current().Get<AudioSlot>();
  return slot.current ? *slot.current : slot.fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) { EngineContext::Current().Get<AudioSlot>().current = device; }

}  // namespace engine
