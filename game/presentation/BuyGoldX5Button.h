#pragma once
// The 5× gold pack: 70 gems for 5 minutes of the menu's gold.
#include "game/presentation/BuyGoldBaseButton.h"

class BuyGoldX5Button : public BuyGoldBaseButton {
  ENGINE_REFLECT(BuyGoldX5Button)

 public:
  int32_t Price() const override { return 70; }
  float Multi() const override { return 5.0f; }
};
