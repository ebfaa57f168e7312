#pragma once
// The upgrade screen (UPGRADE): a scrolling list with one row per upgrade of the current restaurant
// not bought yet (UpgradeGenerateItem), the renovation area "Renovate" shown once every upgrade is
// bought, and the shortcut "RenovateButton" to the renovation screen. The shortcut is hidden while
// every upgrade is bought and renovation is not possible yet, and always in the fifth restaurant of
// the first city (city 0, restaurant 4), from which there is nowhere to renovate to. "BuyAllButton"
// (BuyAllUpgradeButton) shows while some upgrade is left to buy.
//
// While active it follows UpgradeCtrl::OnRenovarateChanged and UpgradeCtrl::OnUpgrade; activation
// refreshes both parts from the upgrade controller.
#include "engine/core/Handle.h"
#include "game/ui/BasePopup.h"

class Upgrade;

class UpgradePopup : public BasePopup {
  ENGINE_REFLECT(UpgradePopup)

 public:
  PopupName GetName() const override { return PopupName::UPGRADE; }

  // Unset references: the descendants "Renovate", "RenovateButton" and "BuyAllButton".
  void LoadComponents() override;
  void OnActivated() override;

  void RenovarateChangedHandle(bool canRenovate);
  void UpgradeHandle(const ::Upgrade& upgrade);

  engine::SceneObject* Renovate() const { return renovate.Get(); }
  engine::SceneObject* RenovateButton() const { return renovateButton.Get(); }
  engine::SceneObject* BuyAllButton() const { return buyAllButton.Get(); }

 private:
  engine::ObjectRef renovate;
  engine::ObjectRef renovateButton;
  engine::ObjectRef buyAllButton;
  float shortcutX_ = 0.0f;  // the shortcut's authored place beside "BUY ALL"
};
