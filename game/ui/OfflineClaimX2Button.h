#pragma once
// Claims the offline gold doubled, after a rewarded ad of kind X2_OFFLINE (guarded: one ad per
// double tap; see RewardedButtonGuard).
#include "game/ui/OfflineClaimBaseButton.h"
#include "game/ui/RewardedButtonGuard.h"

class OfflineClaimX2Button : public OfflineClaimBaseButton {
  ENGINE_REFLECT(OfflineClaimX2Button)

 public:
  void OnActivated() override;
  void OnClick() override;
  bool IsClick() const { return IsFlowRunning(); }

 private:
  RewardedButtonGuard guard_;
};
