#pragma once
// The shop's daily free gems: after a rewarded ad of kind FREE_GEM, 5 gems, today's UTC day of the
// month saved as "DAY_GET_FREE_GEM" and the offer hidden (granted at the end of the frame). Guarded
// like every rewarded button (RewardedTakeButton). `shopPopup`: the ShopPopup of "ShopPopup".
#include "engine/core/Handle.h"
#include "game/presentation/ShopPopup.h"
#include "game/ui/RewardedTakeButton.h"

class FreeGemButton : public RewardedTakeButton {
  ENGINE_REFLECT(FreeGemButton)

 public:
  static constexpr double kFreeGems = 5.0;

  FreeGemButton() : RewardedTakeButton(Constant::TypeReward::FREE_GEM) {}

  void LoadComponents() override;
  void GetFreeGem();

  ::ShopPopup* ShopPopup() const { return shopPopup.Get(); }

 private:
  void Take() override { GetFreeGem(); }

  engine::Ref<::ShopPopup> shopPopup;
};
