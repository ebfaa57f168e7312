#pragma once
// The OFFLINE popup (template "OfflinePopup"): the gold earned while the game was closed, claimed
// plain (OfflineClaimButton) or doubled after a rewarded ad (OfflineClaimX2Button).
// `offlineCtrl` is taken on creation from the scene object tagged "OfflineCtrl". Under the away time
// ("1h35m/4h") `capText` says in words what the second figure is: the longest absence that earns,
// whether this one reached it, and that the vault raises it.
#include <cstdint>
#include <string>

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
  // `goldClaimText`, `timeText`, `capText`: the descendants "GoldClaimText", "TimeText", "CapText".
  void LoadComponents() override;

  // goldClaim = the controller's claim; the texts show it (big-number form), the away time and the cap.
  void UpdateUI();
  // The words under the away time for `minutes` paid of a cap of `cap` minutes.
  static std::string CapWords(int32_t minutes, int32_t cap);

  double GoldClaim() const { return goldClaim; }
  void SetGoldClaim(double v) { goldClaim = v; }
  ::OfflineCtrl* OfflineCtrl() const { return offlineCtrl.Get(); }
  engine::Text* GoldClaimText() const { return goldClaimText.Get(); }
  engine::Text* TimeText() const { return timeText.Get(); }
  engine::Text* CapText() const { return capText.Get(); }

 private:
  engine::Ref<engine::Text> goldClaimText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> capText;
  double goldClaim = 0.0;
  engine::Ref<::OfflineCtrl> offlineCtrl;
};
