#pragma once
// The game's sound manager: the background music and the click, collect-gold and open-chest effects.
// The first one created in a scene becomes its instance and creates its channels; a later copy in the
// same scene destroys its own object at once, so only the first survives. The game has a single scene,
// so "surviving scene changes" is simply living as long as that scene (singletons are the scene's). Music starts on
// TapToPlayButton::OnLoadingDone (subscribed while active).
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/effects/BaseSound.h"

namespace engine {
class AudioClip;
}

class SoundManager : public BaseSound {
  ENGINE_REFLECT(SoundManager)

 public:
  static SoundManager* Instance() { return instance.Get(); }
  void OnCreated() override;
  void OnActivated() override;

  void PlayClick() { PlaySFX(clickClip); }
  void PlayCollectGold() { PlaySFX(collectGoldClip); }
  void PlayOpenChest() { PlaySFX(openChestClip); }
  void LoadingDoneHandle() { PlayMusic(backgroundClip); }

  engine::AudioClip* BackgroundClip() const { return backgroundClip; }
  engine::AudioClip* ClickClip() const { return clickClip; }
  engine::AudioClip* CollectGoldClip() const { return collectGoldClip; }
  engine::AudioClip* OpenChestClip() const { return openChestClip; }

 private:
  static engine::SceneSingleton<SoundManager> instance;

  engine::AudioClip* backgroundClip = nullptr;
  engine::AudioClip* clickClip = nullptr;
  engine::AudioClip* collectGoldClip = nullptr;
  engine::AudioClip* openChestClip = nullptr;
};
