/*
 * Runs a customer's visit as a chain of callbacks. Activation picks a skin and a seat; arriving
 * there puts the customer in the restaurant's queue; Order starts a ring whose end creates the
 * order and its bubble; Done, called on the last portion, settles the visit and sends the customer
 * to its door. LeaveDone returns the object to the pool, and the next activation starts the chain
 * afresh. The seat reference set in MoveToSeat is kept through Done, because the tip is placed by
 * it.
 */
#include "game/core/CustomerCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/CustomerSpawner.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/data/Rounding.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(CustomerCtrl, AIMove) { t.Field("skins", &CustomerCtrl::skins); }

namespace {
// The 32-bit float 0.1 widened: just above 0.1, so totals like 5, 15 or 125 round their tip up.
constexpr double kTipShare = static_cast<double>(0.1f);
}  // namespace

void CustomerCtrl::LoadComponents() {
  AIMove::LoadComponents();
  LoadAllSkins(skins);
}

void CustomerCtrl::OnActivated() {
  AIMove::OnActivated();
  if (!skins.empty()) SetSkin(skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(skins.size())))]);
  MoveToSeat();
}

void CustomerCtrl::OnDeactivated() {
  AIMove::OnDeactivated();
  // A callback left from an unfinished order must not run for the next customer that reuses this
  // object.
  onOrderDone = nullptr;
}

void CustomerCtrl::MoveToSeat() {
  RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  ::ListSeatPositionCtrl* seats = restaurant ? restaurant->ListSeatPositionCtrl() : nullptr;
  ::SeatPositionCtrl* seat = seats ? seats->GetSeat() : nullptr;
  if (!seat) {
    engine::LogWarning("mivok - no free seat for a customer; it waits by the door");
    StartSequence(WaitForSeat());
    return;
  }
  seatPositionCtrl = seat;
  seat->SetStatus(Status::USE);
  SetTarget(seat->CustomerPosition(), [this] { ArriveAtSeat(); });
  ShowConversation(ConversationType::CUSTOMER_BEGIN);
}

engine::Sequence CustomerCtrl::WaitForSeat() {
  for (;;) {
    co_await engine::WaitSeconds(1.0);
    RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
    ::ListSeatPositionCtrl* seats = restaurant ? restaurant->ListSeatPositionCtrl() : nullptr;
    if (seats && seats->GetSeat()) break;
  }
  // No wait lies between the test above and this call. MoveToSeat asks for the seat again and
  // reserves it; if it finds none, it starts a new wait.
  MoveToSeat();
}

void CustomerCtrl::ArriveAtSeat() {
  ::SeatPositionCtrl* seat = seatPositionCtrl.Get();
  if (!seat) {
    // The seat went with its restaurant (renovation) while this customer walked to it.
    engine::LogWarning("mivok - a customer's seat is gone; it leaves");
    LeaveDone();
    return;
  }
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->AddCustomerOrder(this);
  engine::SceneObject* table = seat->Object()->Parent();
  if (!table) return;
  const engine::Vec3 from = Object()->Position();
  const engine::Vec3 to = table->Position();
  const engine::Vec2 face = engine::Vec2(to.x - from.x, to.y - from.y).Normalized();
  FaceDirection(face);
  // A table higher up than the customer gives a positive y and "Idle_behind"; one level with it or
  // lower gives "Idle".
  SetAnim(face.y > 0.0f ? "Idle_behind" : "Idle");
}

void CustomerCtrl::Order(std::function<void()> OnOrderDone) {
  onOrderDone = std::move(OnOrderDone);
  const VaultCtrl* vault = VaultCtrl::Instance();
  const float speed = vault ? vault->GetMultiOrderSpeed() : 1.0f;
  // A speed of 1.25 turns the 2 s order into 1.6 s; a speed of zero or less cannot be divided by
  // sensibly, so the plain time is used.
  const float time = speed > 0.0f ? orderTime / speed : orderTime;
  CircleProgressSpawner* rings = CircleProgressSpawner::Instance();
  if (!rings || !rings->SpawnProgress(Object()->Position(), time, [this] { OrderRingDone(); })) {
    // Without a ring the order must still be given, or the customer and its staff member would wait
    // for ever.
    engine::LogWarning("mivok - no progress ring for an order; ordering at once");
    OrderRingDone();
  }
}

void CustomerCtrl::OrderRingDone() {
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) {
    if (std::shared_ptr<::Order> order = restaurant->AddOrder(this)) ShowCustomerOrder(order);
  }
  if (onOrderDone) {
    // Moved out and cleared first, so the callback can set a new one through Order without
    // destroying itself while it runs.
    auto done = std::move(onOrderDone);
    onOrderDone = nullptr;
    done();
  }
}

void CustomerCtrl::ShowCustomerOrder(const std::shared_ptr<::Order>& order) {
  CustomerOrderBubbleSpawner* pool = CustomerOrderBubbleSpawner::Instance();
  ::CustomerOrderBubble* bubble = pool ? pool->SpawnCustomerBubble(Object()->Position()) : nullptr;
  customerOrderBubble = bubble;
  if (bubble) bubble->SetOrder(order);
}

void CustomerCtrl::Done(double totalPrice) {
  // Freed before the replacement is sent in at the end, since that customer looks for a seat as
  // soon as it is activated.
  if (::SeatPositionCtrl* seat = seatPositionCtrl.Get()) seat->SetStatus(Status::FREE);
  Tip(totalPrice);
  if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->CustomerServed();
  ShowConversation(ConversationType::CUSTOMER_DONE);
  if (spawnPosition) {
    SetTarget(spawnPosition.Get(), [this] { LeaveDone(); });
  } else {
    engine::LogWarning("mivok - a customer without a door leaves at once");
    LeaveDone();
  }
  RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  CustomerSpawner* pool = CustomerSpawner::Instance();
  if (restaurant && pool) pool->SpawnCustomer(restaurant->GetPositionCustomer());
}

void CustomerCtrl::LeaveDone() {
  if (CustomerSpawner* pool = CustomerSpawner::Instance()) pool->Despawn(Object());
}

void CustomerCtrl::Tip(double totalPrice) {
  const VaultCtrl* vault = VaultCtrl::Instance();
  const int32_t r = engine::Random::Range(0, 100);
  const float percent = vault ? vault->GetPercentTip() : 0.0f;
  // The roll r runs from 0 to 99, so a chance of 30 passes for 0 to 29, that is 30 times in 100;
  // zero never passes and 100 always does. Without a vault the chance is zero.
  if (!(percent > static_cast<float>(r))) return;
  const double multi = vault ? static_cast<double>(vault->GetMultiTip()) : 1.0;
  // A total of 45 with a multiplier of 1 gives just over 4.5 and rounds to 5; an exact 4.5 would
  // go to the even 4.
  const double tip = Rounding::HalfEven(totalPrice * kTipShare * multi);
  ::SeatPositionCtrl* seat = seatPositionCtrl.Get();
  engine::SceneObject* place = seat ? seat->TipPosition() : nullptr;
  if (!place) return;
  if (TipCtrl* pile = place->GetComponentInChildren<TipCtrl>()) {
    pile->Tip(tip);
    return;
  }
  TipSpawner* pool = TipSpawner::Instance();
  engine::SceneObject* obj = pool ? pool->Spawn(place->Position()) : nullptr;
  if (!obj) return;
  if (TipCtrl* pile = obj->GetComponent<TipCtrl>()) pile->Tip(tip);
  // Parented to the seat's tip place so that the search above can find this pile when the next tip
  // comes.
  obj->SetParent(place, true);
  obj->SetActive(true);
}
