#pragma once
// The 2× gold pack: 45 gems for 2 minutes of the menu's gold.
#include "game/presentation/BuyGoldBaseButton.h"

class BuyGoldX2Button : public BuyGoldBaseButton {
  ENGINE_REFLECT(BuyGoldX2Button)

 public:
  int32_t Price() const override { return 45; }
  float Multi() const override { return 2.0f; }
};
