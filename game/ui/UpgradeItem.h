#pragma once
// One row of the upgrade screen: the upgrade's picture, title, description and price, and its buy
// button, interactable exactly while the gold held covers the price (followed on every
// GoldCtrl::OnGoldChanged while the row is active). A row activated before its upgrade is set leaves
// its button as it is.
//
// Leave(), when the row is bought: the row leaves the list without moving it under the finger
// (LeavingRow).
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/base/BaseBehaviour.h"

class Upgrade;

class UpgradeItem : public BaseBehaviour {
  ENGINE_REFLECT(UpgradeItem)

 public:
  // Unset references: the descendants "ThumbImage", "TitleText", "DesText", "PriceText" and
  // "UpgradeButton".
  void LoadComponents() override;
  void OnActivated() override;

  void Leave();
  bool IsLeaving() const;

  // Sets the upgrade shown, then UpdateUI().
  void BindData(::Upgrade* value);
  // Picture, texts (empty when missing) and the big-number price; then UpdateButton(gold held).
  void UpdateUI();
  void UpdateButton(double gold);
  void GoldChangeHandle(double gold) { UpdateButton(gold); }

  // The upgrade record lives in its restaurant's UpgradeSO asset, which never dies.
  ::Upgrade* Upgrade() const { return upgrade; }
  void SetUpgrade(::Upgrade* v) { upgrade = v; }
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Text* DesText() const { return desText.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Image* ThumbImage() const { return thumbImage.Get(); }

 private:
  engine::Ref<engine::Image> thumbImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> upgradeButton;
  ::Upgrade* upgrade = nullptr;
};
