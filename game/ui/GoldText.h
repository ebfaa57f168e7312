#pragma once
// The gold counter: the big-number form of the gold held, on start, on every activation (when the
// wallet exists) and with every GoldCtrl::OnGoldChanged while active. A counter that was inactive
// while the gold changed is right again when it reappears.
#include "game/ui/BaseText.h"

class GoldText : public BaseText {
  ENGINE_REFLECT(GoldText)

 public:
  void OnFirstUpdate() override;
  void OnActivated() override;
  void GoldChangedHandler(double gold);
};
