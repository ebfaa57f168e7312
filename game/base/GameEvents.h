#pragma once
// The game's events that a lower layer listens to but a higher layer raises. They live here, below
// every subscriber, so a listener never includes the class that raises its event; the raising class
// keeps its own name for the event as a reference to the one here.
// - OnLoadingDone: the loading screen's tap to play (TapToPlayButton::OnLoadingDone).
#include "engine/core/Event.h"

class GameEvents {
 public:
  // Raised once per tap, before the loading screen is hidden. Handlers run in subscription order.
  static engine::Event<> OnLoadingDone;
};
