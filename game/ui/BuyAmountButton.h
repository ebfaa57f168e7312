#pragma once
// The dish panel's amount selector: each click moves the panel to its next amount (x1, x10, up to the
// next star, as many as affordable) and the level-up button reprices at once.
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class UIDishInfo;

class BuyAmountButton : public BaseButton {
  ENGINE_REFLECT(BuyAmountButton)

 public:
  // Unset reference: the UIDishInfo of the nearest ancestor "UIInfoDish".
  void LoadComponents() override;
  void OnClick() override;

 private:
  engine::Ref<UIDishInfo> uiDishInfo;
};
