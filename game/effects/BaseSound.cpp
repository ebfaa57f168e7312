/*
 * Routes clips to audio sources that CreateChannels must have built first; until then both play
 * calls return without doing anything. The two switches are read from Prefs once, at that point.
 * Afterwards the members decide what plays, and only the toggles write a change back, not the
 * plain setters.
 */
#include "game/effects/BaseSound.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"
#include "game/data/TextFormat.h"

ENGINE_REGISTER_COMPONENT(BaseSound, BaseBehaviour) { t.Field("sfxChannelCount", &BaseSound::sfxChannelCount); }

namespace {

engine::AudioSource* AddChannel(engine::Scene& scene, engine::SceneObject* parent, std::string_view name) {
  engine::SceneObject* channel = scene.CreateObject(name, parent);
  return channel->AddComponent<engine::AudioSource>();
}

}  // namespace

void BaseSound::CreateChannels() {
  engine::Scene* scene = GetScene();
  // The music channel doubles as the mark that the channels exist, so a second call adds no
  // duplicate child objects and does not reread the switches.
  if (!scene || backgroundChannel) return;
  backgroundChannel = AddChannel(*scene, Object(), "Channel Background");
  sfxChannels.clear();
  for (int32_t i = 0; i < sfxChannelCount; ++i) {
    const std::string index = NumberText::Int(i);
    sfxChannels.emplace_back(AddChannel(*scene, Object(), TextFormat::Format("Channel SFX {0}", {index})));
  }
  isMusicOn = Prefs::IsMusicOn();
  isSfxOn = Prefs::IsSfxOn();
}

void BaseSound::PlayMusic(engine::AudioClip* clip) {
  engine::AudioSource* channel = backgroundChannel.Get();
  if (!clip || !channel) return;
  channel->SetClip(clip);
  channel->SetVolume(1.0f);
  channel->SetLoop(true);
  if (isMusicOn) channel->Play();
}

void BaseSound::PlaySFX(engine::AudioClip* clip) {
  if (!isSfxOn || !clip || sfxChannels.empty()) return;
  engine::AudioSource* target = nullptr;
  for (const auto& channel : sfxChannels) {
    // A channel whose handle gives null is skipped rather than taken for an idle one.
    if (engine::AudioSource* source = channel.Get(); source && !source->IsPlaying()) {
      target = source;
      break;
    }
  }
  if (!target) {
    target = sfxChannels.front().Get();
    if (!target) return;
    target->Stop();
  }
  target->SetClip(clip);
  target->PlayOneShot(clip);
}

bool BaseSound::ToggleMusic() {
  const bool wasOn = isMusicOn;
  isMusicOn = !wasOn;
  if (engine::AudioSource* channel = backgroundChannel.Get()) {
    // Starting needs a clip: if music is switched on before any PlayMusic, the channel stays
    // silent and the next PlayMusic starts it.
    if (wasOn)
      channel->Stop();
    else if (channel->Clip())
      channel->Play();
  }
  Prefs::SetIsMusicOn(isMusicOn);
  return isMusicOn;
}

bool BaseSound::ToggleSFX() {
  isSfxOn = !isSfxOn;
  Prefs::SetIsSfxOn(isSfxOn);
  return isSfxOn;
}
