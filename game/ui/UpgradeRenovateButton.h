#pragma once
// The renovation screen's renovate button (on its "UpgradeButton" object). A press starts nothing by
// itself: it asks the player first (RenovateConfirmPopup, naming the next restaurant of the city),
// whose confirm closes the screen and renovates.
#include "game/ui/BaseButton.h"

class UpgradeRenovateButton : public BaseButton {
  ENGINE_REFLECT(UpgradeRenovateButton)

 public:
  void OnClick() override;
};
