#pragma once
// The opening popup's button: opens a newly reached restaurant for customers, once per showing. A
// press makes the button non-interactable (no double opening), hides the popup, raises
// OnShowTutorialVault and then OnOpenRestaurant, and bursts the opening effect at the world origin.
// Every activation makes the button interactable again.
#include "engine/core/Event.h"
#include "game/base/GameEvents.h"
#include "game/ui/BaseButton.h"

class OpenButton : public BaseButton {
  ENGINE_REFLECT(OpenButton)

 public:
  // Raised in this order by a press of the button.
  static engine::Event<> OnShowTutorialVault;
  static inline engine::Event<>& OnOpenRestaurant = GameEvents::OnOpenRestaurant;  // heard by the layers below

  void OnActivated() override;
  void OnClick() override;
};
