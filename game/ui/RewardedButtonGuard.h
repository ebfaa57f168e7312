#pragma once
// The guard every rewarded-ad button keeps: from the press until its flow ends, further presses are
// ignored (BaseButton::BeginFlow / EndFlow), so a double tap starts one ad and pays one reward. The
// flow ends once the reward has been paid, when the ad brings no reward (a failed show, a reward of
// another kind), or when the game regains focus, so an interrupted ad never blocks the button. The
// reward itself is paid at the end of the frame in which the reward callback arrives with the
// button's own kind (at once when the button is no longer active, so a reward is never dropped),
// with one vibration pulse.
//
// With ads switched off the ad control answers at once; the flow then ends as the reward is paid,
// and the popups that close on payment (offline claim, investor) are hiding by the next frame, which
// takes no presses either.
//
//   void OnActivated() override { guard.Activate(*this); }
//   void OnClick() override { guard.Request(*this, Constant::TypeReward::BOOST, [] { ...grant... }); }
#include <functional>

#include "engine/core/Sequence.h"
#include "game/data/Constant.h"

class BaseButton;

class RewardedButtonGuard {
 public:
  // Subscribes the focus release; call from the button's OnActivated.
  void Activate(BaseButton& button);
  // Ignored while the button's flow runs; otherwise asks AdsControl for an ad of `kind`. Without an
  // ad control nothing happens and the button stays free.
  void Request(BaseButton& button, Constant::TypeReward kind, std::function<void()> grant);

 private:
  static void Pay(BaseButton& button, const std::function<void()>& grant);
  static engine::Sequence PayAtEndOfFrame(BaseButton& button, std::function<void()> grant);
};
