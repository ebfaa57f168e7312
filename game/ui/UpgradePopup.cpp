/*
 * Switches the upgrade screen between buying and renovating. Activation, a purchase and a change
 * of the renovation state all lead to RenovarateChangedHandle, which sets the visibility of the
 * three parts and the place of the shortcut in one pass.
 */
#include "game/ui/UpgradePopup.h"

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Prefs.h"
#include "game/economy/UpgradeCtrl.h"

ENGINE_REGISTER_COMPONENT(UpgradePopup, BasePopup) {
  t.Field("renovate", &UpgradePopup::renovate)
      .Field("renovateButton", &UpgradePopup::renovateButton)
      .Field("buyAllButton", &UpgradePopup::buyAllButton);
}

namespace {
// The last restaurant of the first city: the renovation shortcut never shows there.
constexpr int kNoShortcutCity = 0;
constexpr int kNoShortcutRestaurant = 4;
}  // namespace

void UpgradePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!renovate) renovate = FindChildByName("Renovate");
  if (!renovateButton) renovateButton = FindChildByName("RenovateButton");
  if (!buyAllButton) buyAllButton = FindChildByName("BuyAllButton");
  // Must be read before RenovarateChangedHandle first centres the shortcut; read later, it could
  // store 0 and lose the authored place.
  if (engine::SceneObject* shortcut = renovateButton.Get())
    if (const auto* rect = shortcut->GetComponent<engine::RectTransform>()) shortcutX_ = rect->AnchoredPosition().x;
}

void UpgradePopup::OnActivated() {
  BasePopup::OnActivated();
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  // Changes made while the popup was inactive were not heard, so the state is asked for once here.
  RenovarateChangedHandle(upgrades && upgrades->CanRenovate());
  Listen(UpgradeCtrl::OnRenovarateChanged, [this](bool canRenovate) { RenovarateChangedHandle(canRenovate); });
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& upgrade) { UpgradeHandle(upgrade); });
}

// Buying the last upgrade changes what CheckAllUpgrade gives, so the parts are refreshed on a
// purchase too, without relying on a renovation event.
void UpgradePopup::UpgradeHandle(const ::Upgrade&) {
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  RenovarateChangedHandle(upgrades && upgrades->CanRenovate());
}

void UpgradePopup::RenovarateChangedHandle(bool canRenovate) {
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  const bool allBought = upgrades && upgrades->CheckAllUpgrade();
  if (engine::SceneObject* area = renovate.Get()) area->SetActive(allBought);
  if (engine::SceneObject* buyAll = buyAllButton.Get()) {
    buyAll->SetActive(!allBought);
    // Beside "BUY ALL" while it shows, centred once it is gone.
    if (engine::SceneObject* shortcut = renovateButton.Get())
      if (auto* rect = shortcut->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({allBought ? 0.0f : shortcutX_, rect->AnchoredPosition().y});
  }
  engine::SceneObject* shortcut = renovateButton.Get();
  if (!shortcut) return;
  // Tested after the area and "BUY ALL" are set, so this exception affects the shortcut alone.
  if (Prefs::City() == kNoShortcutCity && Prefs::Restaurant() == kNoShortcutRestaurant) {
    shortcut->SetActive(false);
    return;
  }
  // With upgrades left it shows even if canRenovate is false; with all bought it shows only if
  // canRenovate is true.
  shortcut->SetActive(canRenovate || !allBought);
}
