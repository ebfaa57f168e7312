/*
 * Maps the engine's voice numbers onto SDL_mixer, with one streamed music and a set of numbered
 * channels. Play hands out a fresh number and notes it in musicVoice_ or in the channel's slot of
 * channelVoice_; the other calls look the number up there to find what to act on. Reusing a
 * channel overwrites its slot, so an old number stops matching and can't touch the newer sound.
 * Loaded clips are cached by the clip's address.
 */
#include "engine/backends/sdl/SdlAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; out-of-range volumes are clamped first.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioDevice::SdlAudioDevice(int effectChannels) : effectChannels_(std::max(1, effectChannels)) {
  Mix_AllocateChannels(1 + effectChannels_);
  Mix_ReserveChannels(1);  // Mix_PlayChannel(-1) never picks the music channel
  Mix_GroupChannels(1, effectChannels_, kEffectGroup);
  // Indexed by mixer channel, with slot 0 for the music channel. A value of 0 marks a channel that
  // has started nothing, since voice numbers begin at 1.
  channelVoice_.assign(static_cast<size_t>(1 + effectChannels_), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Playback halts first, because the chunks and music freed below may still be sounding.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  for (auto& [clip, music] : musics_)
    if (music) Mix_FreeMusic(music);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().c_str());
  if (!chunk) LogError("sound " + clip.Name() + " (" + clip.Path() + "): cannot be decoded: " + Mix_GetError());
  // A failed load is cached as null too, so it is tried and logged once per clip.
  chunks_.emplace(&clip, chunk);
  return chunk;
}

Mix_Music* SdlAudioDevice::MusicFor(const AudioClip& clip) {
  auto it = musics_.find(&clip);
  if (it != musics_.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(clip.Path().c_str());
  if (!music)
    LogWarning("sound " + clip.Name() + ": cannot be streamed (" + Mix_GetError() + "), decoded whole instead");
  musics_.emplace(&clip, music);
  return music;
}

uint32_t SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  if (loop && !Mix_PlayingMusic() && !Mix_Playing(kMusicChannel)) {
    // The music loop is streamed from its file: decoded whole and converted to the mixer's format, the
    // game's 24 s theme took 8 MB.
    if (Mix_Music* music = MusicFor(clip)) {
      Mix_VolumeMusic(MixVolume(volume));
      if (Mix_PlayMusic(music, -1) < 0) {
        LogWarning("sound " + clip.Name() + ": cannot be played: " + std::string(Mix_GetError()));
        return 0;
      }
      musicVoice_ = nextVoice_++;
      return musicVoice_;
    }
  }
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = -1;
  // Reached by a loop whose file couldn't be streamed: the music channel is still free, so the
  // decoded chunk loops there.
  if (loop && !Mix_PlayingMusic() && !Mix_Playing(kMusicChannel)) {
    channel = kMusicChannel;
  } else {
    channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) {
      // Every effect channel is busy: the one that started first gives way.
      channel = Mix_GroupOldest(kEffectGroup);
      if (channel < 0) channel = 1;
      Mix_HaltChannel(channel);
    }
  }
  Mix_Volume(channel, MixVolume(volume));
  // A loop count of -1 repeats without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    LogWarning("sound " + clip.Name() + ": cannot be played: " + std::string(Mix_GetError()));
    return 0;
  }
  const uint32_t voice = nextVoice_++;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudioDevice::ChannelOf(uint32_t voice) const {
  if (voice == 0) return -1;
  for (size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == voice) return static_cast<int>(i);
  return -1;
}

void SdlAudioDevice::Stop(uint32_t voice) {
  if (voice != 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    return;
  }
  const int channel = ChannelOf(voice);
  // Slots keep their number after a sound ends, so Mix_Playing tells a finished voice from one to
  // halt.
  if (channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(uint32_t voice) const {
  if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(uint32_t voice, float volume) {
  if (voice != 0 && voice == musicVoice_) {
    Mix_VolumeMusic(MixVolume(volume));
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine::sdl
