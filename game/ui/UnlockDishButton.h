#pragma once
// The unlock panel's button: unlocks the dish shown (the panel opens only when the gold covers it).
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

class UIUnlock;

class UnlockDishButton : public BaseButton {
  ENGINE_REFLECT(UnlockDishButton)

 public:
  // Unset reference: the UIUnlock of the nearest ancestor "UIUnlock".
  void LoadComponents() override;
  void OnClick() override;

  UIUnlock* Panel() const;

 private:
  engine::Ref<UIUnlock> uiUnlock;
};
