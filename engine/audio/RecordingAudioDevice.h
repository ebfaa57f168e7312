#pragma once
// The headless audio device: plays nothing, keeps its own clock (advanced by Update, i.e. by the
// scene's real frame time, or by Advance) and treats a voice as sounding for its clip's length, so
// IsPlaying answers as it would with speakers. It follows the channel rules of AudioDevice (one music
// channel, `effectChannels` effect channels, the oldest effect cut off when all are busy).
//
// When recording, every play, stop and volume change is kept in Events() (clip name, loop, volume,
// device time) until Clear().
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
 public:
  enum class EventKind { Play, Stop, Volume };
  struct Event {
    EventKind kind;
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    double time = 0.0;
    uint32_t voice = 0;
    bool music = false;   // Play: went to the music channel
    bool cutOff = false;  // Stop: made room for a new effect, not asked for
  };

  explicit RecordingAudioDevice(bool recording = true, int effectChannels = 8)
      : recording_(recording), effectChannels_(effectChannels < 1 ? 1 : effectChannels) {}

  uint32_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint32_t voice) override;
  bool IsPlaying(uint32_t voice) const override;
  void SetVolume(uint32_t voice, float volume) override;
  void Update(double realDeltaSeconds) override { Advance(realDeltaSeconds); }

  void Advance(double seconds);
  double Now() const { return now_; }
  int PlayingCount() const;

  const std::vector<Event>& Events() const { return events_; }
  // Names of the clips played, in order (a convenience for tests).
  std::vector<std::string> PlayedClips() const;
  void Clear() { events_.clear(); }

 private:
  struct Voice {
    uint32_t id;
    const AudioClip* clip;
    double end;  // device time when it stops sounding; looping voices never end
    bool loop;
    bool music;
    float volume;
  };
  void Record(Event e);
  void Expire();
  Voice* Find(uint32_t id);

  bool recording_;
  int effectChannels_;
  double now_ = 0.0;
  uint32_t nextId_ = 1;
  std::vector<Voice> voices_;  // sounding now, in start order
  std::vector<Event> events_;
};

}  // namespace engine
