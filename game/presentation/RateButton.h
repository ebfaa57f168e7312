#pragma once
// The rating prompt's rate button. With three stars or more, and only the first time ever ("IS_RATE"
// not yet set), it saves "IS_RATE" = 1 and opens the game's store page through the platform (a desktop
// build only logs it); in every case it then closes the prompt.
#include "engine/core/Handle.h"
#include "game/presentation/NoThanksButton.h"

class RateCtrl;

class RateButton : public NoThanksButton {
  ENGINE_REFLECT(RateButton)

 public:
  // `rateCtrl`: the RateCtrl among the descendants of the ancestor "RatePopup" when left empty.
  void LoadComponents() override;
  void OnClick() override;

  RateCtrl* GetRateCtrl() const { return rateCtrl.Get(); }

 private:
  engine::Ref<RateCtrl> rateCtrl;
};
