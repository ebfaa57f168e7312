#pragma once
// A staff member: does the jobs the dispatcher (RestaurantCtrl) gives it and reports itself free.
// Between jobs it walks back to its rest place and sleeps there.
//
// Contracts:
// - A staff member reports free right after it has been sent walking to its rest place, so it can be
//   given the next job on the way; it then never sleeps in between.
// - Jobs are only given when the places they need are free; a staff member does not check again.
// - The portion's price is fixed when cooking ends (DishCtrl::GetPrice at that moment) and credited to
//   the wallet at the hand-over.
// - Taken from the pool again after being recalled mid-job, it drops any dish it still held (back to
//   the dish pool) and starts asleep and FREE. Going inactive forgets the job.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/AIMove.h"
#include "game/core/StaffStatus.h"

#include "game/core/FoodPositionCtrl.h"
#include "game/core/Order.h"
#include "game/core/PositionCooking.h"
#include "game/economy/DishWithPriceCtrl.h"

class CustomerCtrl;
class DishCtrl;

class BaseStaff : public AIMove {
  ENGINE_REFLECT(BaseStaff)

 public:
  ::StaffStatus Status() const { return status; }
  void SetStatus(::StaffStatus v) { status = v; }
  engine::SceneObject* FreePosition() const { return freePosition.Get(); }
  void SetFreePosition(engine::SceneObject* v) { freePosition = v; }
  engine::SceneObject* DishHolder() const { return dishHolder.Get(); }
  const std::shared_ptr<::Order>& CurrentOrder() const { return order; }
  ::DishWithPriceCtrl* DishWithPrice() const { return dishWithPrice.Get(); }

  void LoadComponents() override;
  void OnActivated() override;
  void OnFirstUpdate() override;
  void OnDeactivated() override;

  // Walks to the customer's seat and takes its order; goes free when the ordering is done.
  void Order(CustomerCtrl* customer);

  // Cooks one portion on `positionCooking` (reserved now) and carries it on (DishUp).
  virtual void Cooking(PositionCooking* positionCooking, std::shared_ptr<::Order> order, DishCtrl* dishCtrl,
                       FoodPositionCtrl* foodPositionCtrl);
  virtual void TakeDish(std::shared_ptr<::Order> order);
  // Walks back to the rest place (and sleeps there); subclasses then report free.
  virtual void Free();
  virtual void CookingDone(DishCtrl* dishCtrl);
  virtual void DishUp();
  // Shows the gold effect and credits `price`.
  virtual void DishUpDone(double price);

 protected:
  // Hands the carried portion to its customer: sound, bubble, gold, dish back to its pool, Free().
  void HandOver();
  void WalkToCustomerWithDish();
  void DirectionWithDish(engine::Vec2 d);
  engine::SceneObject* CarriedDish() const;
  void ReturnCarriedDish();

  engine::ObjectRef freePosition;
  engine::ObjectRef dishHolder;
  ::StaffStatus status = ::StaffStatus::FREE;
  engine::Ref<::DishWithPriceCtrl> dishWithPrice;
  std::shared_ptr<::Order> order;

 private:
  void ArriveAtCustomerForOrder();
  void ArriveAtMachine();
  void CookingFinished();
  void SpawnDish();

  // The job in progress, kept here so the callbacks handed to movement and machines capture only this.
  engine::Ref<CustomerCtrl> orderCustomer;
  engine::Ref<PositionCooking> machine;
  engine::Ref<DishCtrl> cookingDish;
};
