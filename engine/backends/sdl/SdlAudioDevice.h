#pragma once
// The desktop AudioDevice on SDL2_mixer. A looping play while no music plays is the music: streamed
// from its file (SDL_mixer's music stream; mixer channel 0 is reserved for a loop that cannot be
// streamed); channels 1..effectChannels are the effect channels. Other clips are decoded on first play
// and kept (the game has a handful). The mixer must be open (Mix_OpenAudio) before construction.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(int effectChannels = 8);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  uint32_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint32_t voice) override;
  bool IsPlaying(uint32_t voice) const override;
  void SetVolume(uint32_t voice, float volume) override;

 private:
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  Mix_Music* MusicFor(const AudioClip& clip);
  int ChannelOf(uint32_t voice) const;

  int effectChannels_;
  std::vector<uint32_t> channelVoice_;                       // the voice each mixer channel last started
  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;  // nullptr: could not be decoded
  std::unordered_map<const AudioClip*, Mix_Music*> musics_;  // nullptr: cannot be streamed
  uint32_t musicVoice_ = 0;                                  // the voice of the streamed music, 0 when none was started
  uint32_t nextVoice_ = 1;
};

}  // namespace engine::sdl
