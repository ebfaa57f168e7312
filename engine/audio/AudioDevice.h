#pragma once
// The sound output behind AudioSource. A play returns a voice id; the id reads "not playing" once the
// voice ends or is stopped, and is never reused for another play, so a stale id is harmless.
//
// Channels: a device has one music channel, taken by looping plays, and a set of effect channels for
// everything else (a looping play finding the music channel busy goes to an effect channel). When every
// effect channel is busy, the voice that started first is cut off.
//
// AudioDevice::Current() is the device the game plays through; the host sets it. Without one, a
// headless RecordingAudioDevice that does not record (it only keeps time) answers. Main thread only.
#include <cstdint>

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // 0 when the clip cannot be played (the reason is logged once per clip).
  virtual uint32_t Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(uint32_t voice) = 0;
  virtual bool IsPlaying(uint32_t voice) const = 0;
  virtual void SetVolume(uint32_t voice, float volume) = 0;
  // Called once a frame, at its start, with the frame's real (unscaled) delta.
  virtual void Update(double realDeltaSeconds) { (void)realDeltaSeconds; }

  static AudioDevice& Current();
  // nullptr goes back to the headless default. The device must outlive its use as current.
  static void SetCurrent(AudioDevice* device);
};

}  // namespace engine
