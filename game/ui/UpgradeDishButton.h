#pragma once
// The dish panel's level-up button. A click at the dish's maximum level does nothing (no gold, no
// effect, no event). Otherwise the panel levels the dish up, the star-up effect (a star level) or the
// ordinary level-up effect plays at the panel's "EffectPosition" (a star level also vibrates once,
// VibrationUtils), and OnUpgradeDish is raised.
// Affordability is not tested again here: the interactable state guards it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/GameEvents.h"
#include "game/ui/BaseButton.h"

class UIDishInfo;

class UpgradeDishButton : public BaseButton {
  ENGINE_REFLECT(UpgradeDishButton)

 public:
  // Raised after every level-up made with this button.
  static inline engine::Event<>& OnUpgradeDish = GameEvents::OnUpgradeDish;  // heard by the layers below

  // Unset references: the UIDishInfo of the nearest ancestor "UIInfoDish", the descendant "MaxImage".
  void LoadComponents() override;
  void OnClick() override;
  void UpdateInteractable(bool interactable) { SetInteractable(interactable); }

  engine::SceneObject* Max() const { return max.Get(); }
  UIDishInfo* Panel() const;

 private:
  engine::Ref<UIDishInfo> uiDishInfo;
  engine::ObjectRef max;
};
