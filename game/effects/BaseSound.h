#pragma once
// The reusable audio core: one music channel and `sfxChannelCount` effect channels (audio sources on
// child objects "Channel Background" and "Channel SFX 0", "Channel SFX 1", ...), with the music and
// effect switches read from saved state when the channels are created.
//
// Channel rules:
// - PlayMusic puts the clip on the music channel (volume 1, looping) also while music is off, and
//   starts it only while music is on, so switching music on later plays it.
// - PlaySFX (effects on, clip given) plays a one-shot on the first effect channel that is not
//   playing; when all are busy, channel 0 is stopped and reused.
// - ToggleMusic stops or starts the music channel; ToggleSFX only changes what plays from now on
//   (effects already sounding go on). Both save the new state before returning.
// A missing clip is ignored everywhere.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

namespace engine {
class AudioClip;
}

class BaseSound : public BaseBehaviour {
  ENGINE_REFLECT(BaseSound)

 public:
  // Creates the channels under this component's object (once) and reads the two saved switches.
  void CreateChannels();

  void PlayMusic(engine::AudioClip* clip);
  void PlaySFX(engine::AudioClip* clip);
  // Flips music (stopping or starting the music channel), saves "IS_MUSIC_ON", returns the new state.
  bool ToggleMusic();
  // Flips effects, saves "IS_SFX_ON", returns the new state.
  bool ToggleSFX();

  bool IsMusicOn() const { return isMusicOn; }
  void SetIsMusicOn(bool v) { isMusicOn = v; }
  bool IsSfxOn() const { return isSfxOn; }
  void SetIsSfxOn(bool v) { isSfxOn = v; }
  int32_t SfxChannelCount() const { return sfxChannelCount; }
  engine::AudioSource* BackgroundChannel() const { return backgroundChannel.Get(); }
  const std::vector<engine::Ref<engine::AudioSource>>& SfxChannels() const { return sfxChannels; }

 protected:
  int32_t sfxChannelCount = 1;
  engine::Ref<engine::AudioSource> backgroundChannel;
  std::vector<engine::Ref<engine::AudioSource>> sfxChannels;
  bool isMusicOn = true;
  bool isSfxOn = true;
};
