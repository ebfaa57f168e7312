#pragma once
// The OFFLINE popup (template "OfflinePopup"): the gold earned while the game was closed, claimed
// plain (OfflineClaimButton) or doubled after a rewarded ad (OfflineClaimX2Button).
// `offlineCtrl` is taken on creation from the scene object tagged "OfflineCtrl".
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

#include "game/economy/OfflineCtrl.h"

class OfflinePopup : public BasePopup {
  ENGINE_REFLECT(OfflinePopup)

 public:
  PopupName GetName() const override { return PopupName::OFFLINE; }
  // Must be answered (or runs a step): back and an outside tap leave it alone.
  bool Closable() const override { return false; }
  void OnCreated() override;
  // `goldClaimText`, `timeText`: the descendants "GoldClaimText", "TimeText" (their Text).
  void LoadComponents() override;

  // goldClaim = the controller's claim; the texts show it (big-number form) and the away time.
  void UpdateUI();

  double GoldClaim() const { return goldClaim; }
  void SetGoldClaim(double v) { goldClaim = v; }
  ::OfflineCtrl* OfflineCtrl() const { return offlineCtrl.Get(); }
  engine::Text* GoldClaimText() const { return goldClaimText.Get(); }
  engine::Text* TimeText() const { return timeText.Get(); }

 private:
  engine::Ref<engine::Text> goldClaimText;
  engine::Ref<engine::Text> timeText;
  double goldClaim = 0.0;
  engine::Ref<::OfflineCtrl> offlineCtrl;
};
