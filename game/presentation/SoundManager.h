#pragma once
// The game's sound manager: background music and the click, collect-gold and open-chest effects.
// (Minimal for now: playback lands with the sound and settings screens.)
#include "engine/core/Handle.h"
#include "game/presentation/BaseSound.h"

class SoundManager : public BaseSound {
  ENGINE_REFLECT(SoundManager)

 public:
  static SoundManager* Instance() { return instance.Get(); }
  void OnCreated() override;

  void PlayClick();
  void PlayCollectGold();
  void PlayOpenChest();

 private:
  static engine::Ref<SoundManager> instance;
};
