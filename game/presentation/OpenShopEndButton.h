#pragma once
// Shows the SHOP popup scrolled to its end (the home screen's second shop entry).
#include "game/ui/BaseButton.h"

class OpenShopEndButton : public BaseButton {
  ENGINE_REFLECT(OpenShopEndButton)

 public:
  void OnClick() override;
};
