#pragma once
// The gem counter: the big-number form of the gems held (WalletText, for GemCtrl and OnGemChanged).
#include "game/ui/WalletText.h"

class GemText : public WalletText {
  ENGINE_REFLECT(GemText)

 public:
  GemText();
  void GemChangedHandler(double gem) { Show(gem); }
};
