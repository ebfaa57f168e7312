/*
 * Sells gold for gems, with the price and multiplier supplied by subclasses. Activation sets the
 * button's look from the current gem total and listens for changes; a click checks the balance
 * again, takes the gems and then credits the gold.
 */
#include "game/presentation/BuyGoldBaseButton.h"

#include "engine/content/FieldTraits.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/effects/ToastSpawner.h"
#include "game/ui/PriceLook.h"

ENGINE_REGISTER_COMPONENT(BuyGoldBaseButton, BaseButton) { t.Field("shopPopup", &BuyGoldBaseButton::shopPopup); }

void BuyGoldBaseButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (shopPopup) return;
  engine::SceneObject* popup = FindParentByName("ShopPopup");
  shopPopup = engine::Ref<::ShopPopup>(popup ? popup->GetComponent<::ShopPopup>() : nullptr);
}

void BuyGoldBaseButton::OnActivated() {
  BaseButton::OnActivated();
  const GemCtrl* gem = GemCtrl::Instance();
  // Shows the present total at once instead of waiting for the next change; a missing GemCtrl
  // counts as 0 gems.
  GemChangedHandler(gem ? gem->Value() : 0.0);
  Listen(GemCtrl::OnGemChanged, [this](double total) { GemChangedHandler(total); });
}

void BuyGoldBaseButton::GemChangedHandler(double gem) {
  PriceLook::Show(button.Get(), gem >= Price(), PriceLook::Unaffordable::Refuse);
}

void BuyGoldBaseButton::OnClick() {
  GemCtrl* gem = GemCtrl::Instance();
  if (!gem || gem->Value() < Price()) {
    if (ToastSpawner* toast = ToastSpawner::Instance()) toast->ShowToast(kNotEnoughGem);
    return;
  }
  const ::ShopPopup* shop = shopPopup.Get();
  // A profit of 200 with a multiplier of 2 gives 400 gold.
  const double gold = (shop ? shop->Profit() : 0.0) * static_cast<double>(Multi());
  gem->GemValueChange(-static_cast<double>(Price()));
  if (GoldCtrl* wallet = GoldCtrl::Instance()) wallet->GoldValueChange(gold);
}
