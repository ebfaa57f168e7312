/*
 * Adds the free gems, saves the current UTC day and then has the shop check its offer again, in
 * that order. The shop is found by name among the ancestors while loading.
 */
#include "game/presentation/FreeGemButton.h"

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/data/TimeUtils.h"
#include "game/economy/GemCtrl.h"

ENGINE_REGISTER_COMPONENT(FreeGemButton, BaseButton) { t.Field("shopPopup", &FreeGemButton::shopPopup); }

void FreeGemButton::LoadComponents() {
  BaseButton::LoadComponents();
  // A reference set by content is kept; the search runs only when it is empty.
  if (shopPopup) return;
  engine::SceneObject* popup = FindParentByName("ShopPopup");
  shopPopup = engine::Ref<::ShopPopup>(popup ? popup->GetComponent<::ShopPopup>() : nullptr);
}

void FreeGemButton::GetFreeGem() {
  if (GemCtrl* gem = GemCtrl::Instance()) gem->GemValueChange(kFreeGems);
  Prefs::SetDayGetFreeGem(::ShopPopup::UtcDayOfMonth(TimeUtils::GetCurrentTimeSecond()));
  if (::ShopPopup* shop = shopPopup.Get()) shop->CheckFreeGem();
}
