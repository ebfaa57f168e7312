#pragma once
// The food counters of a restaurant and the cooked dishes lying on them, not yet claimed by an order
// taker. A restaurant with one kind of staff has none.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/FoodPositionCtrl.h"
#include "game/core/Order.h"

class ListFoodPositionCtrl : public BaseBehaviour {
  ENGINE_REFLECT(ListFoodPositionCtrl)

 public:
  // LoadListTable(true).
  void LoadComponents() override;
  // With `reset` and a list that already has counters: nothing. Otherwise a new list of the
  // FoodPositionCtrl of every direct child, in child order (children without one are skipped).
  void LoadListTable(bool reset);
  // The FREE counter whose chef position is nearest (3D distance) to `staff`; on equal distances the
  // earlier counter in the list wins. nullptr when no counter is free or `staff` is null.
  FoodPositionCtrl* GetTable(const engine::SceneObject* staff) const;
  FoodPositionCtrl* GetTable(const engine::Component* staff) const;
  // Puts `order` at the front of Orders() (newest first). Starts nothing: the dispatcher looks at
  // the list when an order taker or a chef becomes free.
  void AddOrder(std::shared_ptr<Order> order);

  const std::vector<engine::Ref<FoodPositionCtrl>>& FoodPosition() const { return foodPosition; }
  std::vector<std::shared_ptr<Order>>& Orders() { return orders; }
  const std::vector<std::shared_ptr<Order>>& Orders() const { return orders; }
  void SetOrders(std::vector<std::shared_ptr<Order>> v) { orders = std::move(v); }

 private:
  std::vector<engine::Ref<FoodPositionCtrl>> foodPosition;
  std::vector<std::shared_ptr<Order>> orders;
};
