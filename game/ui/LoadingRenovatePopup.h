#pragma once
// The loading screen that covers a renovation. (Minimal for now: lands with the screens.)
#include "engine/core/Event.h"
#include "game/core/BaseBehaviour.h"

class LoadingRenovatePopup : public BaseBehaviour {
  ENGINE_REFLECT(LoadingRenovatePopup)

 public:
  // Raised when the renovation loading screen has finished.
  static engine::Event<> OnLoadingDone;
};
