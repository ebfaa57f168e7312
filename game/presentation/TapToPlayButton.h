#pragma once
// The loading screen's tap-to-play button. Its tap starts the running game.
// (Minimal for now: the loading screen's behaviour lands with the screens.)
#include "engine/core/Event.h"
#include "game/core/BaseBehaviour.h"

class TapToPlayButton : public BaseBehaviour {
  ENGINE_REFLECT(TapToPlayButton)

 public:
  // Raised once per tap, before the loading screen is hidden.
  static engine::Event<> OnLoadingDone;
};
