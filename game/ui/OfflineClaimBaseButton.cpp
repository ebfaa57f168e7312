/*
 * Holds the payout shared by the offline claim buttons. The amount comes from the popup's
 * GoldClaim, so the popup must have been filled in before Claim runs.
 */
#include "game/ui/OfflineClaimBaseButton.h"

#include "engine/core/Fields.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/economy/GoldCtrl.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OfflineClaimBaseButton, BaseButton) {
  t.Field("offlinePopup", &OfflineClaimBaseButton::offlinePopup);
}

void OfflineClaimBaseButton::LoadComponents() {
  BaseButton::LoadComponents();
  // A popup set in the content wins over the search by name.
  if (offlinePopup) return;
  engine::SceneObject* popup = FindParentByName("OfflinePopup");
  offlinePopup = engine::Ref<::OfflinePopup>(popup ? popup->GetComponent<::OfflinePopup>() : nullptr);
}

void OfflineClaimBaseButton::Claim(bool x2) {
  ::OfflinePopup* popup = offlinePopup.Get();
  // Without the popup the claim ends here, before gold is paid or the saved away-time is cleared.
  if (!popup) return;
  const double amount = popup->GoldClaim() * (x2 ? Constant::MULTI_GOLD_ADS : 1);
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->CollectGoldAnim(popup->Object()->Position(), amount);
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::OFFLINE);
  Prefs::SetTimeOffline(0.0);
}
