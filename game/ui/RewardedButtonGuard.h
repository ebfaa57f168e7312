#pragma once
// The guard every rewarded-ad button keeps (`isClick`): set from the click until the reward
// callback, a failed show, or the game regaining focus, so a double tap starts one ad and an
// interrupted ad never blocks the button. The reward itself is granted at the end of the frame in
// which the callback arrives with the button's own kind (at once when the button is no longer
// active, so a reward is never dropped).
//
//   void OnActivated() override { guard.Activate(*this); }
//   void OnClick() override { guard.Request(*this, Constant::TypeReward::BOOST, [] { ...grant... }); }
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "game/data/Constant.h"

class RewardedButtonGuard {
 public:
  // Subscribes the focus release; call from the button's OnActivated.
  void Activate(engine::Component& button);
  // Ignored while a request is in progress; otherwise asks AdsControl for an ad of `kind`.
  // Without an ad control nothing happens and the button stays free.
  void Request(engine::Component& button, Constant::TypeReward kind, std::function<void()> grant);

  bool IsClick() const { return isClick; }
  void SetIsClick(bool v) { isClick = v; }

 private:
  static engine::Sequence GrantAtEndOfFrame(std::function<void()> grant);
  bool isClick = false;
};
