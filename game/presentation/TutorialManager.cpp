#include "game/presentation/TutorialManager.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(TutorialManager, BaseBehaviour) {}

engine::Event<> TutorialManager::OnShowTutorialUpgrade;
engine::Event<> TutorialManager::OnTutorialDone;
engine::Ref<TutorialManager> TutorialManager::instance;

void TutorialManager::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void TutorialManager::NextTutorial() {}
