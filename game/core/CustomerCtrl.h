#pragma once
// A customer: walks in from a door to the first free seat, waits for a staff member, orders one dish
// (one or two portions), receives the portions, pays (frees the seat, may tip, sends in its
// replacement) and walks back out by the door it came from, where it gives itself back to the pool.
//
// Contracts:
// - The seat is reserved (USE) before the customer walks to it, and freed the moment it pays.
// - With no free seat the customer waits by the door and tries again every second (logged once);
//   this only happens when content lets more customers circulate than there are seats.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/core/AIMove.h"

#include "game/core/CustomerOrderBubble.h"
#include "game/core/Order.h"
#include "game/core/SeatPositionCtrl.h"

class CustomerCtrl : public AIMove {
  ENGINE_REFLECT(CustomerCtrl)

 public:
  ::SeatPositionCtrl* SeatPositionCtrl() const { return seatPositionCtrl.Get(); }
  ::CustomerOrderBubble* CustomerOrderBubble() const { return customerOrderBubble.Get(); }
  void SetCustomerOrderBubble(::CustomerOrderBubble* v) { customerOrderBubble = v; }
  engine::SceneObject* SpawnPosition() const { return spawnPosition.Get(); }
  void SetSpawnPosition(engine::SceneObject* v) { spawnPosition = v; }
  float OrderTime() const { return orderTime; }
  const std::vector<std::string>& Skins() const { return skins; }

  void LoadComponents() override;
  void OnActivated() override;
  void OnDeactivated() override;

  // Takes the first free seat and walks to it.
  void MoveToSeat();
  // Called by the staff member who came for the order: the ordering ring runs, then the order is
  // queued and shown, then `OnOrderDone` runs.
  void Order(std::function<void()> OnOrderDone);
  // Called by the order bubble when the last portion has arrived.
  void Done(double totalPrice);

 private:
  void ArriveAtSeat();
  void OrderRingDone();
  void ShowCustomerOrder(const std::shared_ptr<::Order>& order);
  void Tip(double totalPrice);
  void LeaveDone();
  engine::Sequence WaitForSeat();

  std::vector<std::string> skins;
  engine::Ref<::SeatPositionCtrl> seatPositionCtrl;
  engine::Ref<::CustomerOrderBubble> customerOrderBubble;
  engine::ObjectRef spawnPosition;
  float orderTime = 2.0f;
  std::function<void()> onOrderDone;
};
