#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/EngineContext.h"
#include "engine/core/ServiceSlot.h"

namespace engine {
namespace {
// Keeps time so IsPlaying stays meaningful, but records nothing: a fast-forward simulation plays
// sounds by the thousand.
struct QuietDevice : RecordingAudioDevice {
  QuietDevice() : RecordingAudioDevice(false) {}
};
using AudioSlot = ServiceSlot<AudioDevice, QuietDevice>;
}  // namespace

AudioDevice& AudioDevice::Current() { return EngineContext::Current().Get<AudioSlot>().Current(); }

void AudioDevice::SetCurrent(AudioDevice* device) { EngineContext::Current().Get<AudioSlot>().installed = device; }

}  // namespace engine
