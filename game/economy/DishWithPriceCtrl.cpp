/*
 * Keeps a carried plate's picture, price and position in step with what is carried and which way
 * the carrier faces. References come from content or, when empty, from a child lookup by name, and
 * the setters skip one that is still missing.
 */
#include "game/economy/DishWithPriceCtrl.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"

ENGINE_REGISTER_COMPONENT(DishWithPriceCtrl, BaseBehaviour) {
  t.Field("dishImage", &DishWithPriceCtrl::dishImage)
      .Field("priceText", &DishWithPriceCtrl::priceText)
      .Field("canvas", &DishWithPriceCtrl::canvas);
}

void DishWithPriceCtrl::LoadComponents() {
  if (!dishImage)
    if (engine::SceneObject* o = FindChildByName("DishImage")) dishImage = o->GetComponent<engine::Image>();
  if (!priceText)
    if (engine::SceneObject* o = FindChildByName("PriceText")) priceText = o->GetComponent<engine::Text>();
  if (!canvas) canvas = FindChildByName("Canvas");
}

void DishWithPriceCtrl::SetDish(engine::Sprite* sprite, double price) {
  if (engine::Image* image = dishImage.Get()) image->SetSprite(sprite);
  if (engine::Text* text = priceText.Get()) text->SetText(NumberFormat::Format(price));
}

void DishWithPriceCtrl::SetFrontBackDish(engine::Vec2 direction) {
  if (engine::SceneObject* label = canvas.Get()) {
    engine::Vec3 p = label->LocalPosition();
    // Only y changes, so the label keeps its x and z. Direction (-1, 0) gives label y -0.03 and
    // plate x -0.4.
    p.y = direction.y > 0.0f ? 0.03f : -0.03f;
    label->SetLocalPosition(p);
  }
  Object()->SetLocalPosition(direction.x < 0.0f ? engine::Vec3(-0.4f, 0.0f, 0.0f) : engine::Vec3(0.4f, 0.0f, 0.0f));
}
