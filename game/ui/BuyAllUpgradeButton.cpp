/*
 * Plans which listed upgrades the gold covers, shows that plan on the button and carries it out on
 * a click. PlanFor() is the shared step: Refresh() uses it for the label, total and look, and
 * OnClick() computes it anew before pressing each row's own buy button. Gold and upgrade events
 * rerun Refresh().
 */
#include "game/ui/BuyAllUpgradeButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"
#include "game/data/Rounding.h"
#include "game/data/Upgrade.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/PriceLook.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"

ENGINE_REGISTER_COMPONENT(BuyAllUpgradeButton, BaseButton) {
  t.Field("list", &BuyAllUpgradeButton::list)
      .Field("priceText", &BuyAllUpgradeButton::priceText)
      .Field("label", &BuyAllUpgradeButton::label);
}

namespace {
double GoldHeld() {
  const GoldCtrl* gold = GoldCtrl::Instance();
  return gold ? gold->Value() : 0.0;
}
// What the wallet takes for a price: every change is rounded, halves to even.
double Charge(double price) { return -Rounding::HalfEven(-price); }

// A row counts while it has an upgrade, is active and is not leaving the list. Both the plan and
// the click use this test.
bool Listed(const UpgradeItem* row) {
  return row && row->Upgrade() && row->Object()->ActiveSelf() && !row->IsLeaving();
}
}  // namespace

void BuyAllUpgradeButton::LoadComponents() {
  BaseButton::LoadComponents();
  // The nearest "List" among the descendants of an ancestor: the popup's list.
  for (engine::SceneObject* at = Object()->Parent(); at && !list; at = at->Parent())
    if (engine::SceneObject* found = at->FindChild("List")) list = found->GetComponent<UpgradeGenerateItem>();
  if (!priceText)
    if (engine::SceneObject* o = FindChildByName("PriceText")) priceText = o->GetComponent<engine::Text>();
  if (!label)
    if (engine::SceneObject* o = FindChildByName("Label")) label = o->GetComponent<engine::Text>();
}

void BuyAllUpgradeButton::OnActivated() {
  BaseButton::OnActivated();
  Listen(GoldCtrl::OnGoldChanged, [this](double) { Refresh(); });
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade&) { Refresh(); });
  Refresh();
}

BuyAllUpgradeButton::Plan BuyAllUpgradeButton::PlanFor(double gold) const {
  Plan plan;
  const UpgradeGenerateItem* rows = list.Get();
  if (!rows) return plan;
  double left = gold;
  for (const engine::Ref<UpgradeItem>& ref : rows->UpgradeItems()) {
    UpgradeItem* row = ref.Get();
    if (!Listed(row)) continue;
    const double price = row->Upgrade()->Price();
    if (!(left >= price)) continue;  // the row's own button would not take the press either
    // The rounded charge is taken off, not the raw price, so the plan follows the wallet: 2.5
    // costs 2 and 3.5 costs 4. With 10 gold and prices 6, 5, 4 it buys 6, skips 5 with 4 left,
    // then buys 4, for a total of 10.
    left -= Charge(price);
    plan.cost += Charge(price);
    plan.rows.push_back(row);
  }
  return plan;
}

void BuyAllUpgradeButton::Refresh() {
  const Plan plan = PlanFor(GoldHeld());
  // The count appears from two rows on: three give "BUY ALL (3)", one gives plain "BUY ALL".
  if (engine::Text* t = label.Get())
    t->SetText(plan.rows.size() > 1 ? "BUY ALL (" + std::to_string(plan.rows.size()) + ")" : "BUY ALL");
  if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(plan.cost));
  PriceLook::Show(Button(), !plan.rows.empty(), PriceLook::Unaffordable::Refuse);
}

void BuyAllUpgradeButton::OnClick() {
  const Plan plan = PlanFor(GoldHeld());
  // The plan's raw pointers are turned into Refs before the first purchase, since buying changes
  // the list the rows come from.
  std::vector<engine::Ref<UpgradeItem>> chosen;
  for (UpgradeItem* row : plan.rows) chosen.emplace_back(row);
  for (const engine::Ref<UpgradeItem>& ref : chosen) {
    UpgradeItem* row = ref.Get();
    // Earlier purchases change the gold and may change rows, so each row and its current price are
    // checked again just before its turn.
    if (!Listed(row) || !(GoldHeld() >= row->Upgrade()->Price())) continue;
    if (UpgradeButton* buy = row->Object()->GetComponentInChildren<UpgradeButton>(true)) buy->Buy();
  }
  Refresh();
}
