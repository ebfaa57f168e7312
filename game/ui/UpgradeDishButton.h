#pragma once
// The dish panel's level-up button. A click at the dish's maximum level does nothing (no gold, no
// effect, no event). Otherwise the panel levels the dish up (as many levels as its amount buys, see
// UIDishInfo), raising OnUpgradeDish after each level; then the star-up effect (some level earned a
// star) or the ordinary level-up effect plays once at the panel's "EffectPosition" (a star also
// vibrates once, VibrationUtils).
// Affordability is not tested again here: the interactable state guards it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/GameEvents.h"
#include "game/ui/BaseButton.h"

class UIDishInfo;

class UpgradeDishButton : public BaseButton {
  ENGINE_REFLECT(UpgradeDishButton)

 public:
  // Raised after every level bought with this button (several times for a bulk purchase).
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
