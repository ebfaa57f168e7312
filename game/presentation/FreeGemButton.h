#pragma once
// The shop's daily free gems: after a rewarded ad of kind FREE_GEM, 5 gems, today's UTC day of the
// month saved as "DAY_GET_FREE_GEM" and the offer hidden (granted at the end of the frame). Guarded
// like every rewarded button (RewardedButtonGuard). `shopPopup`: the ShopPopup of "ShopPopup".
#include "engine/core/Handle.h"
#include "game/presentation/ShopPopup.h"
#include "game/ui/BaseButton.h"
#include "game/ui/RewardedButtonGuard.h"

class FreeGemButton : public BaseButton {
  ENGINE_REFLECT(FreeGemButton)

 public:
  static constexpr double kFreeGems = 5.0;

  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;
  void GetFreeGem();

  ::ShopPopup* ShopPopup() const { return shopPopup.Get(); }
  bool IsClick() const { return IsFlowRunning(); }

 private:
  engine::Ref<::ShopPopup> shopPopup;
  RewardedButtonGuard guard_;
};
