#pragma once
// The 1× gold pack: 30 gems for 1 minute of the menu's gold.
#include "game/presentation/BuyGoldBaseButton.h"

class BuyGoldNormalButton : public BuyGoldBaseButton {
  ENGINE_REFLECT(BuyGoldNormalButton)

 public:
  int32_t Price() const override { return 30; }
  float Multi() const override { return 1.0f; }
};
