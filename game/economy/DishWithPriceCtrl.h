#pragma once
// The plate a staff member carries: the dish picture and its price, turned to follow the carrier.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/base/BaseBehaviour.h"

namespace engine {
class Sprite;
}

class DishWithPriceCtrl : public BaseBehaviour {
  ENGINE_REFLECT(DishWithPriceCtrl)

 public:
  // Fills what the content left empty: "DishImage" (image), "PriceText" (text), "Canvas".
  void LoadComponents() override;
  // Shows `sprite` and the price in the big-number format.
  void SetDish(engine::Sprite* sprite, double price);
  // `direction`: the way the carrier faces. The label holder sits at local height 0.03 when facing
  // up (y > 0), -0.03 otherwise; the plate sits at local (-0.4, 0, 0) when facing left (x < 0),
  // (0.4, 0, 0) otherwise.
  void SetFrontBackDish(engine::Vec2 direction);

 private:
  engine::Ref<engine::Image> dishImage;
  engine::Ref<engine::Text> priceText;
  engine::ObjectRef canvas;
};
