#pragma once
// The gold counter: the big-number form of the gold held (WalletText, for GoldCtrl and OnGoldChanged).
#include "game/ui/WalletText.h"

class GoldText : public WalletText {
  ENGINE_REFLECT(GoldText)

 public:
  GoldText();
  void GoldChangedHandler(double gold) { Show(gold); }
};
