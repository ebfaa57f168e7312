#pragma once
// The map's journey to the next city (on its "TravelButton"): asks the player first
// (RenovateConfirmPopup, naming the city), whose confirm closes the map and moves to the next city's
// first restaurant. Does nothing unless the journey is open (RenovationProgress::NextCity).
#include "game/ui/BaseButton.h"

class TravelButton : public BaseButton {
  ENGINE_REFLECT(TravelButton)

 public:
  void OnClick() override;
};
