/*
 * Request raises isClick and hands AdsControl two callbacks; either of them, or the focus listener
 * from Activate, lowers it again.
 */
#include "game/ui/RewardedButtonGuard.h"

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "game/services/AdsControl.h"

void RewardedButtonGuard::Activate(engine::Component& button) {
  button.Listen(engine::Application::OnFocusChanged, [this](bool focused) {
    if (focused) isClick = false;
  });
}

engine::Sequence RewardedButtonGuard::GrantAtEndOfFrame(std::function<void()> grant) {
  // The coroutine holds its own copy of the grant, which therefore outlives the callback that
  // started it.
  co_await engine::EndOfFrame();
  grant();
}

void RewardedButtonGuard::Request(engine::Component& button, Constant::TypeReward kind, std::function<void()> grant) {
  if (isClick) return;
  AdsControl* ads = AdsControl::Instance();
  if (!ads) return;
  isClick = true;
  // The button may be gone by the time the ad service answers: reach it through a handle.
  engine::Ref<engine::Component> self(&button);
  ads->ShowAdsRewards(
      kind,
      [this, self, kind, grant](Constant::TypeReward type, bool rewarded) {
        // The handle is tested before isClick is touched, because a guard that is a member of its
        // button is destroyed with it.
        engine::Component* b = self.Get();
        if (!b) return;
        isClick = false;
        if (type != kind || !rewarded) return;
        if (b->ActiveInScene())
          b->StartSequence(GrantAtEndOfFrame(grant));
        else
          grant();
      },
      [this, self](Constant::TypeReward, bool shown) {
        if (self && !shown) isClick = false;
      });
}
