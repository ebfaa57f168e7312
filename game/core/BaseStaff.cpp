/*
 * Runs staff jobs as chains of callbacks: each step keeps what the next one needs in members,
 * starts a walk or the machine, and goes on when that reports back. Taking an order runs from
 * Order through ArriveAtCustomerForOrder to Free. Cooking runs through ArriveAtMachine and
 * CookingFinished into the virtual CookingDone and DishUp, which are empty here so that subclasses
 * decide where the plate goes. WalkToCustomerWithDish and HandOver then serve and pay.
 */
#include "game/core/BaseStaff.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/DishSpawner.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/effects/GetGoldEffectSpawner.h"
#include "game/effects/SoundManager.h"

ENGINE_REGISTER_COMPONENT(BaseStaff, AIMove) {
  t.Field("freePosition", &BaseStaff::freePosition).Field("dishHolder", &BaseStaff::dishHolder);
}

void BaseStaff::LoadComponents() {
  AIMove::LoadComponents();
  if (!dishHolder) dishHolder = FindChildByName("DishHolder");
}

void BaseStaff::OnActivated() {
  AIMove::OnActivated();
  status = StaffStatus::FREE;
  // OnDeactivated forgets the job but leaves the plate under the holder, so a reused staff member
  // would otherwise wake up still carrying it.
  ReturnCarriedDish();
  SetAnim("Sleep");
}

void BaseStaff::OnFirstUpdate() {
  AIMove::OnFirstUpdate();
  SetAnim("Sleep");
}

void BaseStaff::OnDeactivated() {
  AIMove::OnDeactivated();
  order.reset();
  orderCustomer.Reset();
  machine.Reset();
  cookingDish.Reset();
}

// Carrying is decided by parenting alone: the first child of the holder counts as the plate, so
// nothing else may be placed there first.
engine::SceneObject* BaseStaff::CarriedDish() const {
  engine::SceneObject* holder = dishHolder.Get();
  return holder ? holder->Child(0) : nullptr;
}

void BaseStaff::ReturnCarriedDish() {
  engine::SceneObject* dish = CarriedDish();
  if (!dish) return;
  if (DishSpawner* pool = DishSpawner::Instance()) {
    pool->Despawn(dish);
  } else {
    dish->SetActive(false);
  }
}

// --- taking an order ----------------------------------------------------------------------------------

void BaseStaff::Order(CustomerCtrl* customer) {
  status = StaffStatus::ORDER;
  orderCustomer = customer;
  ::SeatPositionCtrl* seat = customer ? customer->SeatPositionCtrl() : nullptr;
  SetTarget(seat ? seat->StaffPosition() : nullptr, [this] { ArriveAtCustomerForOrder(); });
}

void BaseStaff::ArriveAtCustomerForOrder() {
  ShowConversation(ConversationType::STAFF_ORDER);
  CustomerCtrl* customer = orderCustomer.Get();
  orderCustomer.Reset();
  // With the customer gone, no ordering callback would ever call Free, so the job is ended here.
  if (!customer || !customer->ActiveInScene()) {
    Free();
    return;
  }
  customer->Order([this] { Free(); });
}

// --- cooking ---------------------------------------------------------------------------------------------

void BaseStaff::Cooking(PositionCooking* positionCooking, std::shared_ptr<::Order> newOrder, DishCtrl* dishCtrl,
                        FoodPositionCtrl*) {
  // The job is stored before SetTarget because ArriveAtMachine and CookingFinished take no
  // arguments and read it from these members.
  order = std::move(newOrder);
  status = StaffStatus::COOKING;
  machine = positionCooking;
  cookingDish = dishCtrl;
  if (positionCooking) positionCooking->SetStatus(Status::USE);
  SetTarget(positionCooking ? positionCooking->StaffPosition() : nullptr, [this] { ArriveAtMachine(); });
  ShowConversation(ConversationType::STAFF);
}

void BaseStaff::ArriveAtMachine() {
  PositionCooking* station = machine.Get();
  DishCtrl* dish = cookingDish.Get();
  if (!station || !dish) return;
  const engine::Vec3 from = Object()->Position();
  const engine::Vec3 to = station->Object()->Position();
  // From (2, 1) to a station at (5, 5) the difference is (3, 4), normalized (0.6, 0.8), so the
  // character faces right.
  FaceDirection(engine::Vec2(to.x - from.x, to.y - from.y).Normalized());
  station->StartCooking(dish->CookingTime(), Object(), [this] { CookingFinished(); });
}

void BaseStaff::CookingFinished() {
  PositionCooking* station = machine.Get();
  DishCtrl* dish = cookingDish.Get();
  // Released before the check below, so the station comes free even when the dish or order is
  // gone, and before CookingDone, where a subclass may ask for the next cooking job.
  if (station) station->SetStatus(Status::FREE);
  if (!dish || !order) return;
  order->SetPrice(dish->GetPrice());
  CookingDone(dish);
  // The plate must exist before DishUp, since the walk it starts may turn the plate through
  // DirectionWithDish.
  SpawnDish();
  DishUp();
}

void BaseStaff::SpawnDish() {
  DishCtrl* dish = cookingDish.Get();
  engine::SceneObject* holder = dishHolder.Get();
  DishSpawner* pool = DishSpawner::Instance();
  if (!dish || !holder || !pool) return;
  engine::SceneObject* plate = pool->Spawn(holder->Position());
  if (!plate) return;
  plate->SetParent(holder, true);
  dishWithPrice = plate->GetComponent<DishWithPriceCtrl>();
  if (dishWithPrice) dishWithPrice->SetDish(dish->DishSprite(), dish->GetPrice());
  // Shown last, once it sits in the holder and has its sprite and price.
  plate->SetActive(true);
}

void BaseStaff::TakeDish(std::shared_ptr<::Order>) {}

void BaseStaff::CookingDone(DishCtrl*) {}

void BaseStaff::DishUp() {}

// --- serving -------------------------------------------------------------------------------------------------

void BaseStaff::DirectionWithDish(engine::Vec2 d) {
  if (dishWithPrice) dishWithPrice->SetFrontBackDish(d);
}

void BaseStaff::WalkToCustomerWithDish() {
  CustomerCtrl* customer = order ? order->CustomerCtrl().Get() : nullptr;
  ::SeatPositionCtrl* seat = customer ? customer->SeatPositionCtrl() : nullptr;
  if (!seat) {
    // The customer is gone (only a renovation recalls customers): nobody to serve.
    engine::LogWarning("mivok - a dish has no customer to go to");
    ReturnCarriedDish();
    Free();
    return;
  }
  SetTarget(
      seat->StaffPosition(), [this] { HandOver(); }, [this](engine::Vec2 d) { DirectionWithDish(d); });
}

void BaseStaff::HandOver() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollectGold();
  if (order) {
    CustomerCtrl* customer = order->CustomerCtrl().Get();
    ::CustomerOrderBubble* bubble = customer ? customer->CustomerOrderBubble() : nullptr;
    // Only the spoken line depends on the bubble accepting the dish; the price is credited for any
    // order still held. Both need the order, so they come before Free, which clears it.
    if (bubble && bubble->DishUp(*order)) ShowConversation(ConversationType::STAFF_DONE);
    DishUpDone(order->Price());
  }
  ReturnCarriedDish();
  Free();
}

void BaseStaff::DishUpDone(double price) {
  if (GetGoldEffectSpawner* effects = GetGoldEffectSpawner::Instance()) effects->Spawn(Object()->Position(), price);
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->GoldValueChange(price);
  if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->DishServed(price);
}

void BaseStaff::Free() {
  status = StaffStatus::FREE;
  order.reset();
  // Sleep hangs on the arrival callback, so a job given on the way replaces it together with the
  // target.
  SetTarget(freePosition.Get(), [this] { SetAnim("Sleep"); });
}
