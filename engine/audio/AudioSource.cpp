/*
 * Plays a main clip and any number of one-shots through the current audio device, remembering them
 * by voice id. Play keeps its id in voice_, where 0 means none, and PlayOneShot collects its ids
 * in oneShots_. Stop and IsPlaying go over both, and deactivation stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(engine::AudioSource, void) {
  t.Field("clip", &engine::AudioSource::clip)
      .Field("volume", &engine::AudioSource::volume)
      .Field("loop", &engine::AudioSource::loop);
}

namespace engine {

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  if (voice_) AudioDevice::Current().SetVolume(voice_, volume);
}

// A missing clip is refused silently; an inactive source is refused with a warning.
bool AudioSource::CanPlay(const AudioClip* c, const char* what) const {
  if (!c) return false;
  if (!ActiveInScene()) {
    LogWarning(std::string("AudioSource: ") + what + " on an inactive source is ignored (" + c->Name() + ")");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip, "Play")) return;
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.Stop(voice_);
  // Clamped again because `volume` is also a registered field and need not have passed through
  // SetVolume.
  voice_ = device.Play(*clip, std::clamp(volume, 0.0f, 1.0f), loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!CanPlay(oneShot, "PlayOneShot")) return;
  // Drops finished voices first, so the list does not grow with every sound played.
  PruneOneShots();
  // A volume of 0.8 with a scale of 1.5 gives 1.2, which is cut to 1.
  const float v = std::clamp(volume * volumeScale, 0.0f, 1.0f);
  if (const uint32_t id = AudioDevice::Current().Play(*oneShot, v, false)) oneShots_.push_back(id);
}

void AudioSource::Stop() {
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.Stop(voice_);
  voice_ = 0;
  for (uint32_t id : oneShots_) device.Stop(id);
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  const AudioDevice& device = AudioDevice::Current();
  if (voice_ && device.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](uint32_t id) { return device.IsPlaying(id); });
}

void AudioSource::PruneOneShots() {
  const AudioDevice& device = AudioDevice::Current();
  std::erase_if(oneShots_, [&](uint32_t id) { return !device.IsPlaying(id); });
}

void AudioSource::OnActivated() {
  // Asking for the system creates it on first use, and its frame hook then updates the device's
  // clock.
  if (Scene* scene = GetScene()) scene->System<AudioSystem>();
}

void AudioSource::OnDeactivated() { Stop(); }

}  // namespace engine
