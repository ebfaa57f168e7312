#pragma once
// The game's sound manager: the background music and the click, collect-gold and open-chest effects.
// The first one created becomes the instance and creates its channels; a later copy (another scene
// object, or a later scene while the first still lives) destroys its own object at once, so only the
// first survives. The game has a single scene, so "surviving scene changes" is simply living as long
// as that scene. Music starts on TapToPlayButton::OnLoadingDone (subscribed while active).
#include "engine/core/Handle.h"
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
  static engine::Ref<SoundManager> instance;

  engine::AudioClip* backgroundClip = nullptr;
  engine::AudioClip* clickClip = nullptr;
  engine::AudioClip* collectGoldClip = nullptr;
  engine::AudioClip* openChestClip = nullptr;
};
