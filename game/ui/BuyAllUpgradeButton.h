#pragma once
// "BUY ALL" on the upgrade screen: buys every row the gold affords, top to bottom, each exactly as its
// own buy button would (UpgradeButton::Buy), so prices, effects, saved flags and events are those of
// buying the rows one at a time. A row is bought only while the gold left covers it; a row too dear
// is skipped and a cheaper one below it may still be bought. The label counts the rows it will buy
// and "PriceText" shows their total; with none affordable the button takes the cannot-afford look.
// The upgrade screen hides it once every upgrade is bought (UpgradePopup).
//
// While active it follows GoldCtrl::OnGoldChanged and UpgradeCtrl::OnUpgrade (the list changed).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BaseButton.h"

class UpgradeGenerateItem;
class UpgradeItem;

class BuyAllUpgradeButton : public BaseButton {
  ENGINE_REFLECT(BuyAllUpgradeButton)

 public:
  struct Plan {
    std::vector<UpgradeItem*> rows;  // the rows it buys, in list order
    double cost = 0.0;
  };

  // Unset references: the UpgradeGenerateItem under the popup (its descendant "List"), the
  // descendants "PriceText" and "Label".
  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;

  // The rows `gold` buys, greedily in list order (rows leaving the list are not counted).
  Plan PlanFor(double gold) const;
  void Refresh();

  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Text* Label() const { return label.Get(); }

 private:
  engine::Ref<UpgradeGenerateItem> list;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> label;
};
