/*
 * Offers a locked dish for its unlock price. UnlockDish() stores the dish, writes its price and
 * shows the panel; Unlock() then acts on that stored dish, unlocking it, taking the gold and
 * having the camera controller hide the offer.
 */
#include "game/ui/UIUnlock.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/data/NumberFormat.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/presentation/TouchCameraCtrl.h"

ENGINE_REGISTER_COMPONENT(UIUnlock, BaseUIDish) {
  t.Field("touchCameraCtrl", &UIUnlock::touchCameraCtrl)
      .Field("priceUnlockText", &UIUnlock::priceUnlockText)
      .Field("dishCtrl", &UIUnlock::dishCtrl);
}

DishCtrl* UIUnlock::Dish() const { return dishCtrl.Get(); }
::TouchCameraCtrl* UIUnlock::TouchCameraCtrl() const { return touchCameraCtrl.Get(); }

void UIUnlock::LoadComponents() {
  BaseUIDish::LoadComponents();
  // A controller set in content wins; otherwise the scene is searched for one.
  if (!touchCameraCtrl)
    if (engine::Scene* scene = GetScene()) touchCameraCtrl = scene->FindObjectOfType<::TouchCameraCtrl>();
  if (!priceUnlockText)
    if (engine::SceneObject* o = FindChildByName("PriceUnlockText")) priceUnlockText = o->GetComponent<engine::Text>();
}

void UIUnlock::UnlockDish(DishCtrl* dish) {
  dishCtrl = dish;
  if (engine::Text* t = priceUnlockText.Get(); t && dish) t->SetText(NumberFormat::Format(dish->UnlockPrice()));
  Object()->SetActive(true);
}

void UIUnlock::Unlock() {
  DishCtrl* dish = dishCtrl.Get();
  if (!dish) return;
  // Kept before Unlock() changes the dish, so the amount taken can't depend on the dish's new
  // state.
  const double price = dish->UnlockPrice();
  dish->Unlock();
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->GoldValueChange(-price);
  if (::TouchCameraCtrl* cam = touchCameraCtrl.Get()) cam->HideUnlock();
}
