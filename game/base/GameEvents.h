#pragma once
// The game's events that a lower layer listens to but a higher layer raises. They live here, below
// every subscriber, so a listener never includes the class that raises its event; the raising class
// keeps its own name for the event as a reference to the one here. Handlers run in subscription order.
#include "engine/core/Event.h"

class GameEvents {
 public:
  // The loading screen's tap to play, before the loading screen is hidden (TapToPlayButton).
  static engine::Event<> OnLoadingDone;
  // The renovation's loading screen is done (LoadingRenovatePopup::OnLoadingDone).
  static engine::Event<> OnRenovateLoadingDone;
  // The opening popup's button was pressed (OpenButton).
  static engine::Event<> OnOpenRestaurant;
  // A tutorial has ended (TutorialManager).
  static engine::Event<> OnTutorialDone;
  // A dish was levelled up on its panel (UpgradeDishButton).
  static engine::Event<> OnUpgradeDish;
};
