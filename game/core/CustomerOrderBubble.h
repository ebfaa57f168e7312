#pragma once
// The bubble over a seated customer: the dish picture and the portions still owed. It counts the
// portions down as they are handed over and makes the customer pay with the last one.
#include <memory>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/core/Order.h"

class CustomerOrderBubble : public BaseBehaviour {
  ENGINE_REFLECT(CustomerOrderBubble)

 public:
  double TotalPrice() const { return totalPrice; }
  const std::shared_ptr<::Order>& Order() const { return order; }
  engine::Image* DishImage() const { return dishImage.Get(); }
  engine::Text* CountText() const { return countText.Get(); }

  void LoadComponents() override;
  // Forgets the order and the total, so a reused bubble starts empty.
  void OnDeactivated() override;

  void SetOrder(std::shared_ptr<::Order> order);
  // One portion handed over (its price fixed when it was cooked). True when it was the last one: the
  // customer has paid and the bubble has gone back to its pool.
  bool DishUp(const ::Order& ord);

 private:
  void ShowCount();

  engine::Ref<engine::Image> dishImage;
  engine::Ref<engine::Text> countText;
  double totalPrice = 0.0;
  std::shared_ptr<::Order> order;
};
