/*
 * Draws one upgrade as a list row and keeps its buy button in step with the wallet. UpdateUI
 * writes the whole row and ends in UpdateButton, while a gold change runs UpdateButton alone,
 * because only affordability depends on gold.
 */
#include "game/ui/UpgradeItem.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"
#include "game/data/Upgrade.h"
#include "game/economy/GoldCtrl.h"
#include "game/ui/LeavingRow.h"
#include "game/ui/PriceLook.h"

ENGINE_REGISTER_COMPONENT(UpgradeItem, BaseBehaviour) {
  t.Field("thumbImage", &UpgradeItem::thumbImage)
      .Field("titleText", &UpgradeItem::titleText)
      .Field("desText", &UpgradeItem::desText)
      .Field("priceText", &UpgradeItem::priceText)
      .Field("upgradeButton", &UpgradeItem::upgradeButton);
}

namespace {
// Without a wallet the gold counts as 0, so a row with a positive price shows as unaffordable.
double GoldHeld() {
  const GoldCtrl* gold = GoldCtrl::Instance();
  return gold ? gold->Value() : 0.0;
}

// A reference set by the content is kept; a missing child leaves the field empty, which UpdateUI
// tolerates for each part.
template <class T>
void Find(const UpgradeItem& self, engine::Ref<T>& field, std::string_view name) {
  if (field) return;
  if (engine::SceneObject* o = self.FindChildByName(name)) field = o->GetComponent<T>();
}
}  // namespace

void UpgradeItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  Find(*this, thumbImage, "ThumbImage");
  Find(*this, titleText, "TitleText");
  Find(*this, desText, "DesText");
  Find(*this, priceText, "PriceText");
  Find(*this, upgradeButton, "UpgradeButton");
}

void UpgradeItem::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { GoldChangeHandle(gold); });
  // The price is written again: the number notation may have changed while the row was hidden.
  if (upgrade)
    UpdateUI();
  else
    UpdateButton(GoldHeld());
}

void UpgradeItem::Leave() { LeavingRow::Leave(Object()); }

bool UpgradeItem::IsLeaving() const { return LeavingRow::IsLeaving(Object()); }

// Unlike SetUpgrade, which only stores the pointer and needs an UpdateUI call after it, this also
// redraws.
void UpgradeItem::BindData(::Upgrade* value) {
  upgrade = value;
  UpdateUI();
}

void UpgradeItem::UpdateUI() {
  if (!upgrade) return;
  if (engine::Image* i = thumbImage.Get()) i->SetSprite(upgrade->Sprite());
  if (engine::Text* t = titleText.Get()) t->SetText(upgrade->Title());
  if (engine::Text* t = desText.Get()) t->SetText(upgrade->Des());
  if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(upgrade->Price()));
  UpdateButton(GoldHeld());
}

void UpgradeItem::UpdateButton(double gold) {
  if (!upgrade) return;
  // Gold equal to the price is enough: at a price of 100, 100 enables the purchase and 99 does
  // not.
  PriceLook::Show(upgradeButton.Get(), gold >= upgrade->Price(), PriceLook::Unaffordable::Refuse);
}
