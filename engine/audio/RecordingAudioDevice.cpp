/*
 * Simulates sounding voices against a clock that moves only in Advance, and logs what happens to
 * them when recording is on. Play, Stop and SetVolume drop finished voices before anything else,
 * so channel counts and lookups see just the ones still sounding, while the const queries compare
 * end times themselves. Voices keep a pointer to their clip, which therefore has to outlive them.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace engine {

void RecordingAudioDevice::Record(Event e) {
  if (recording_) events_.push_back(std::move(e));
}

void RecordingAudioDevice::Expire() {
  // A voice that runs out leaves no Stop event. One whose end equals now_ is already over, the
  // same boundary IsPlaying and PlayingCount use.
  std::erase_if(voices_, [this](const Voice& v) { return !v.loop && v.end <= now_; });
}

RecordingAudioDevice::Voice* RecordingAudioDevice::Find(uint32_t id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

uint32_t RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  Expire();
  const bool musicBusy = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.music; });
  const bool music = loop && !musicBusy;
  if (!music) {
    int effects = 0;
    for (const Voice& v : voices_) effects += v.music ? 0 : 1;
    if (effects >= effectChannels_) {
      // The oldest effect gives way, as a mixer with a fixed number of channels does.
      auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.music; });
      // effectChannels_ is at least 1, so an effect exists here and oldest is valid; voices_ is in
      // start order, so the first match is the oldest. The event is recorded before the erase
      // invalidates the iterator.
      Record({EventKind::Stop, oldest->clip->Name(), oldest->loop, oldest->volume, now_, oldest->id, false, true});
      voices_.erase(oldest);
    }
  }
  const uint32_t id = nextId_++;
  const double end = loop ? std::numeric_limits<double>::infinity() : now_ + clip.Length();
  voices_.push_back({id, &clip, end, loop, music, volume});
  Record({EventKind::Play, clip.Name(), loop, volume, now_, id, music, false});
  Expire();  // a clip of no length is over at once
  return id;
}

void RecordingAudioDevice::Stop(uint32_t voice) {
  Expire();
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  Record({EventKind::Stop, it->clip->Name(), it->loop, it->volume, now_, it->id, it->music, false});
  voices_.erase(it);
}

bool RecordingAudioDevice::IsPlaying(uint32_t voice) const {
  for (const Voice& v : voices_)
    if (v.id == voice) return v.loop || v.end > now_;
  return false;
}

void RecordingAudioDevice::SetVolume(uint32_t voice, float volume) {
  Expire();
  if (Voice* v = Find(voice)) {
    v->volume = volume;
    Record({EventKind::Volume, v->clip->Name(), v->loop, volume, now_, v->id, v->music, false});
  }
}

void RecordingAudioDevice::Advance(double seconds) {
  // Zero or negative steps are ignored, so the clock can't run backwards.
  if (seconds > 0.0) now_ += seconds;
  Expire();
}

int RecordingAudioDevice::PlayingCount() const {
  int n = 0;
  for (const Voice& v : voices_) n += (v.loop || v.end > now_) ? 1 : 0;
  return n;
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.kind == EventKind::Play) out.push_back(e.clip);
  return out;
}

}  // namespace engine
