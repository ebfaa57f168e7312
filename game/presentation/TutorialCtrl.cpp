/*
 * Steps through a list of objects by moving one index, with Next as the only way forward; the
 * manager is told of the end while the overlay is still active.
 */
#include "game/presentation/TutorialCtrl.h"

#include "engine/core/Fields.h"
#include "game/presentation/TutorialManager.h"

ENGINE_REGISTER_COMPONENT(TutorialCtrl, BaseBehaviour) {
  t.Field("tutorials", &TutorialCtrl::tutorials).Field("index", &TutorialCtrl::index);
}

void TutorialCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!tutorials.empty()) return;
  for (size_t i = 0; i < Object()->ChildCount(); ++i) tutorials.emplace_back(Object()->Child(i));
}

void TutorialCtrl::Next() {
  const auto count = static_cast<int32_t>(tutorials.size());
  if (index >= 0 && index < count)
    if (engine::SceneObject* step = tutorials[static_cast<size_t>(index)].Get()) step->SetActive(false);
  // With three steps, index 2 becomes 3 here, fails the check below and ends the tutorial.
  ++index;
  if (index <= count - 1) {
    if (engine::SceneObject* step = tutorials[static_cast<size_t>(index)].Get()) step->SetActive(true);
    return;
  }
  if (TutorialManager* manager = TutorialManager::Instance()) manager->Done();
  Object()->SetActive(false);
}
