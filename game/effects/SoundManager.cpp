/*
 * Keeps a single sound manager and ties the background music to the loading-done event. OnCreated
 * claims the instance and builds the channels; the handler subscribed in OnActivated needs them to
 * start the music.
 */
#include "game/effects/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/base/GameEvents.h"

ENGINE_REGISTER_COMPONENT(SoundManager, BaseSound) {
  t.Field("backgroundClip", &SoundManager::backgroundClip)
      .Field("clickClip", &SoundManager::clickClip)
      .Field("collectGoldClip", &SoundManager::collectGoldClip)
      .Field("openChestClip", &SoundManager::openChestClip);
}

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::OnCreated() {
  BaseSound::OnCreated();
  if (instance && instance.Get() != this) {
    engine::LogInfo("mivok - a second SoundManager removes itself");
    // Nothing of this component may be touched after this line: its object is gone.
    if (engine::Scene* scene = GetScene()) scene->Destroy(Object());
    return;
  }
  instance = this;
  // A duplicate returns before this point, so it builds no channels and does not read the saved
  // switches.
  CreateChannels();
}

void SoundManager::OnActivated() {
  BaseSound::OnActivated();
  Listen(GameEvents::OnLoadingDone, [this] { LoadingDoneHandle(); });
}
