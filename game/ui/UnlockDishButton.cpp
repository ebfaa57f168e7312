/*
 * Passes a click on to Unlock() of the panel found among its ancestors; with no panel resolved,
 * the click does nothing, and no price is checked here.
 */
#include "game/ui/UnlockDishButton.h"

#include "engine/core/Fields.h"
#include "game/ui/UIUnlock.h"

ENGINE_REGISTER_COMPONENT(UnlockDishButton, BaseButton) { t.Field("uiUnlock", &UnlockDishButton::uiUnlock); }

UIUnlock* UnlockDishButton::Panel() const { return uiUnlock.Get(); }

void UnlockDishButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!uiUnlock)
    if (engine::SceneObject* panel = FindParentByName("UIUnlock")) uiUnlock = panel->GetComponent<UIUnlock>();
}

void UnlockDishButton::OnClick() {
  if (UIUnlock* panel = uiUnlock.Get()) panel->Unlock();
}
