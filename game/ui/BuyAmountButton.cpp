/*
 * Forwards a click to the dish panel, which owns the selected amount. The panel is looked up once
 * if content left it unset; without one the click does nothing.
 */
#include "game/ui/BuyAmountButton.h"

#include "engine/core/Fields.h"
#include "game/ui/UIDishInfo.h"

ENGINE_REGISTER_COMPONENT(BuyAmountButton, BaseButton) { t.Field("uiDishInfo", &BuyAmountButton::uiDishInfo); }

void BuyAmountButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!uiDishInfo)
    if (engine::SceneObject* panel = FindParentByName("UIInfoDish")) uiDishInfo = panel->GetComponent<UIDishInfo>();
}

void BuyAmountButton::OnClick() {
  if (UIDishInfo* panel = uiDishInfo.Get()) panel->NextBuyAmount();
}
