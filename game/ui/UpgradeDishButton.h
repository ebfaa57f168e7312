#pragma once
// The dish panel's level-up button. (Minimal for now: the button's behaviour lands with the screens.)
#include "engine/core/Event.h"
#include "game/core/BaseBehaviour.h"

class UpgradeDishButton : public BaseBehaviour {
  ENGINE_REFLECT(UpgradeDishButton)

 public:
  // Raised after every level-up made with this button.
  static engine::Event<> OnUpgradeDish;
};
