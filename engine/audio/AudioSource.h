#pragma once
// Plays audio clips through AudioDevice::Current().
//
// - Play() starts `clip` from the beginning (looping when `loop` is set), replacing what Play started
//   before; one-shots keep playing.
// - PlayOneShot(clip) plays `clip` once, at volume × volumeScale, alongside whatever plays.
// - Stop() stops everything the source plays, one-shots included.
// - IsPlaying() is true while anything the source started is still sounding.
// - A source that is not active in the scene plays nothing (logged); going inactive stops it.
// - SetVolume changes the main voice as it plays; one-shots keep their volume.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
  ENGINE_REFLECT(AudioSource)

 public:
  AudioClip* Clip() const { return clip; }
  void SetClip(AudioClip* c) { clip = c; }
  float Volume() const { return volume; }
  // Kept within 0..1.
  void SetVolume(float v);
  bool Loop() const { return loop; }
  void SetLoop(bool l) { loop = l; }

  void Play();
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
  void Stop();
  bool IsPlaying() const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  bool CanPlay(const AudioClip* c, const char* what) const;
  void PruneOneShots();

  AudioClip* clip = nullptr;
  float volume = 1.0f;
  bool loop = false;

  uint32_t voice_ = 0;
  std::vector<uint32_t> oneShots_;
};

}  // namespace engine
