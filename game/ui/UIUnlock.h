#pragma once
// The unlock panel ("UIUnlock") of a locked dish the player can pay for: the unlock price and the
// unlock button. Opened by the camera controller only when the gold covers the price, so unlocking
// does not check it again; it unlocks the dish, takes the price and closes the panel through the
// camera controller.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BaseUIDish.h"

class DishCtrl;
class TouchCameraCtrl;

class UIUnlock : public BaseUIDish {
  ENGINE_REFLECT(UIUnlock)

 public:
  // Unset references: the first active TouchCameraCtrl of the scene, the descendant "PriceUnlockText".
  void LoadComponents() override;

  // Stores the dish, shows its unlock price, shows the panel.
  void UnlockDish(DishCtrl* dish);
  void Unlock();

  DishCtrl* Dish() const;
  ::TouchCameraCtrl* TouchCameraCtrl() const;
  engine::Text* PriceUnlockText() const { return priceUnlockText.Get(); }

 private:
  engine::Ref<::TouchCameraCtrl> touchCameraCtrl;
  engine::Ref<engine::Text> priceUnlockText;
  engine::Ref<DishCtrl> dishCtrl;
};
