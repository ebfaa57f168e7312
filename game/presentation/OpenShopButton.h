#pragma once
// Shows the SHOP popup.
#include "game/ui/BaseButton.h"

class OpenShopButton : public BaseButton {
  ENGINE_REFLECT(OpenShopButton)

 public:
  void OnClick() override;
};
