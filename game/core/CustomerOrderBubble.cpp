/*
 * Keeps the running bill and the portions owed for one order, from SetOrder until the last DishUp.
 * The portion that brings the count to zero makes the customer pay and recalls the bubble.
 * SetOrder leaves the total alone, so the clearing on deactivation is what lets the next bill
 * start from zero.
 */
#include "game/core/CustomerOrderBubble.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/CustomerOrderBubbleSpawner.h"

ENGINE_REGISTER_COMPONENT(CustomerOrderBubble, BaseBehaviour) {
  t.Field("dishImage", &CustomerOrderBubble::dishImage).Field("countText", &CustomerOrderBubble::countText);
}

void CustomerOrderBubble::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!dishImage)
    if (engine::SceneObject* o = FindChildByName("DishImage")) dishImage = o->GetComponent<engine::Image>();
  if (!countText)
    if (engine::SceneObject* o = FindChildByName("CountText")) countText = o->GetComponent<engine::Text>();
}

void CustomerOrderBubble::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  order.reset();
  totalPrice = 0.0;
}

void CustomerOrderBubble::SetOrder(std::shared_ptr<::Order> newOrder) {
  order = std::move(newOrder);
  if (!order) return;
  if (dishImage) dishImage->SetSprite(order->Sprite());
  ShowCount();
}

void CustomerOrderBubble::ShowCount() {
  if (!countText || !order) return;
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, order->Count());
  // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
  countText->SetText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

bool CustomerOrderBubble::DishUp(const ::Order& ord) {
  if (!order) return false;
  totalPrice += ord.Price();
  // The price comes from the portion, the count from the bubble's own order: two portions at 10
  // give count 1 and total 10, then 0 and 20, and Done gets 20.
  order->SetCount(order->Count() - 1);
  ShowCount();
  if (order->Count() > 0) return false;
  // Deactivation below forgets the order; keep what is still needed.
  const engine::Ref<CustomerCtrl> customer = order->CustomerCtrl();
  const double total = totalPrice;
  if (customer) customer->Done(total);
  if (CustomerOrderBubbleSpawner* pool = CustomerOrderBubbleSpawner::Instance()) pool->Despawn(Object());
  return true;
}
