#include "game/ui/RewardedButtonGuard.h"

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "game/effects/VibrationUtils.h"
#include "game/services/AdsControl.h"
#include "game/ui/BaseButton.h"

void RewardedButtonGuard::Activate(BaseButton& button) {
  BaseButton* self = &button;
  button.Listen(engine::Application::OnFocusChanged, [self](bool focused) {
    if (focused) self->EndFlow();
  });
}

void RewardedButtonGuard::Pay(BaseButton& button, const std::function<void()>& grant) {
  // The grant may hide the popup or destroy the button: end the flow through a handle afterwards.
  engine::Ref<BaseButton> self(&button);
  grant();
  VibrationUtils::Vibration();
  if (BaseButton* b = self.Get()) b->EndFlow();
}

engine::Sequence RewardedButtonGuard::PayAtEndOfFrame(BaseButton& button, std::function<void()> grant) {
  co_await engine::EndOfFrame();
  // A sequence never resumes on a component that is gone or inactive, so `button` is alive here.
  Pay(button, grant);
}

void RewardedButtonGuard::Request(BaseButton& button, Constant::TypeReward kind, std::function<void()> grant) {
  if (button.IsFlowRunning()) return;
  AdsControl* ads = AdsControl::Instance();
  if (!ads) return;
  button.BeginFlow();
  // The button may be gone by the time the ad service answers: reach it through a handle.
  engine::Ref<BaseButton> self(&button);
  ads->ShowAdsRewards(
      kind,
      [self, kind, grant](Constant::TypeReward type, bool rewarded) {
        BaseButton* b = self.Get();
        if (!b) return;
        if (type != kind || !rewarded) {
          b->EndFlow();
          return;
        }
        if (b->ActiveInScene())
          b->StartSequence(PayAtEndOfFrame(*b, grant));
        else
          Pay(*b, grant);
      },
      [self](Constant::TypeReward, bool shown) {
        if (BaseButton* b = self.Get(); b && !shown) b->EndFlow();
      });
}
