#pragma once
// The home overlay's boost entry: opens the TOTAL_BOOST popup. Its label is the boost caption that
// BoostCtrl writes (the Text on its object or below it).
#include "game/ui/BaseButton.h"

class DetailBoostButton : public BaseButton {
  ENGINE_REFLECT(DetailBoostButton)

 public:
  void OnClick() override;
};
