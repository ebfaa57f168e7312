#pragma once
// The opening popup's button: opens a newly reached restaurant for customers.
// (Minimal for now: the popup's behaviour lands with the screens.)
#include "engine/core/Event.h"
#include "game/core/BaseBehaviour.h"

class OpenButton : public BaseBehaviour {
  ENGINE_REFLECT(OpenButton)

 public:
  // Raised in this order by a press of the button.
  static engine::Event<> OnShowTutorialVault;
  static engine::Event<> OnOpenRestaurant;
};
