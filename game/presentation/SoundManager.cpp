/*
 * Registers the component and keeps one instance reachable through a static handle.
 */
#include "game/presentation/SoundManager.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(SoundManager, BaseSound) {}

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::OnCreated() {
  BaseSound::OnCreated();
  // Fills the slot only while it is empty.
  if (!instance) instance = this;
}

void SoundManager::PlayClick() {}
void SoundManager::PlayCollectGold() {}
void SoundManager::PlayOpenChest() {}
