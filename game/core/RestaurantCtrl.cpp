/*
 * Runs one restaurant: it finds its parts in the scene, matches free staff with waiting work,
 * brings customers in and hires staff. Work waits in queues: customers who want to order, portions
 * to cook, and cooked dishes held by listFoodPositionCtrl. Each arrival of work or of a free staff
 * member starts a pass that pairs the two, and whatever finds no partner stays queued for a later
 * pass. A two-kind restaurant splits the work between chefs and order takers, while otherwise one
 * staff list does both. Upgrades add staff and customers through UpgradeHandle, differently before
 * and after loading is done.
 */
#include "game/core/RestaurantCtrl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/PathGrid.h"
#include "game/base/GameEvents.h"
#include "game/core/BaseStaff.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/ChefStaffCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/CustomerSpawner.h"
#include "game/core/GameManager.h"
#include "game/core/OrderPool.h"
#include "game/core/OrderStaffCtrl.h"
#include "game/core/StaffCtrl.h"
#include "game/core/StaffSpawner.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Upgrade.h"
#include "game/economy/UpgradeCtrl.h"

ENGINE_REGISTER_COMPONENT(RestaurantCtrl, BaseBehaviour) {
  t.Field("restaurantSO", &RestaurantCtrl::restaurantSO)
      .Field("freeCheffPosition", &RestaurantCtrl::freeCheffPosition)
      .Field("freeOrderPosition", &RestaurantCtrl::freeOrderPosition)
      .Field("menuCtrl", &RestaurantCtrl::menuCtrl)
      .Field("listSeatPositionCtrl", &RestaurantCtrl::listSeatPositionCtrl)
      .Field("listFoodPositionCtrl", &RestaurantCtrl::listFoodPositionCtrl)
      .Field("environmentCtrl", &RestaurantCtrl::environmentCtrl)
      .Field("investorPosition", &RestaurantCtrl::investorPosition)
      .Field("customerSpawnPosition", &RestaurantCtrl::customerSpawnPosition)
      .Field("countCustomer", &RestaurantCtrl::countCustomer);
}

engine::SceneSingleton<RestaurantCtrl> RestaurantCtrl::instance;

namespace {

// Replaces the contents of `out`; a null parent leaves it empty, so stale children never survive a
// reload.
void ChildrenOf(engine::SceneObject* parent, std::vector<engine::ObjectRef>& out) {
  out.clear();
  if (!parent) return;
  for (size_t i = 0; i < parent->ChildCount(); ++i) out.emplace_back(parent->Child(i));
}

// Passes walk a snapshot of their queue. The buffers are reused; a pass started from inside another
// pass (the service never starts one, but nothing forbids it) falls back to a buffer of its own.
template <class T>
struct Snapshot {
  Snapshot(std::vector<T>& shared, int& depth, const std::vector<T>& live) : depth_(depth) {
    // Only the outermost pass sees depth 0 and takes the shared buffer. A nested pass sees 1 or
    // more and uses `own`, so it cannot overwrite the items the outer loop is still walking.
    // Because `items` may point into this object, a Snapshot must stay where it was built.
    items = depth_++ == 0 ? &shared : &own;
    items->assign(live.begin(), live.end());
  }
  ~Snapshot() {
    // Drops the handles or shared orders now but keeps the vector's capacity for the next pass.
    // Otherwise the buffer would keep finished orders alive until then.
    items->clear();
    --depth_;
  }
  std::vector<T>* items;
  std::vector<T> own;
  int& depth_;
};

int customerPassDepth = 0;
// Shared by StaffCooking and DishUp, since both copy into orderSnapshot; with separate counters,
// one nested in the other would overwrite the buffer.
int orderPassDepth = 0;

}  // namespace

// --- set-up ------------------------------------------------------------------------------------------------

void RestaurantCtrl::LoadComponents() {
  // In the loaders below, true keeps a reference that is already set and looks up only what is
  // empty, so references from content win over the search by name.
  BaseBehaviour::LoadComponents();
  LoadMenu(true);
  LoadListSeat(true);
  LoadListTable(true);
  LoadFreePosition(true);
  LoadInvestorPosition(true);
  LoadCustomerSpawnPosition(true);
  LoadEnvironment(true);
  LoadCharPos(true);
}

// With false the loaders search again and replace what they held, for use after the children have
// changed.
void RestaurantCtrl::ReLoadComponent() {
  LoadMenu(false);
  LoadListSeat(false);
  LoadListTable(false);
  LoadFreePosition(false);
  LoadInvestorPosition(false);
  LoadCustomerSpawnPosition(false);
  LoadEnvironment(false);
  LoadCharPos(false);
}

void RestaurantCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  // Set at creation, so staff that go free can reach the queues through Instance().
  instance = this;
  RebuildPathGraph();
}

void RestaurantCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  // Either event may come first, or both may come; customersStarted in StartSpawnCustomer lets
  // only one spawning sequence begin.
  Listen(GameEvents::OnLoadingDone, [this] { StartSpawnCustomer(); });
  Listen(GameEvents::OnOpenRestaurant, [this] { StartSpawnCustomer(); });
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& upgrade) { UpgradeHandle(upgrade); });
}

void RestaurantCtrl::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  SpawnStaffOnStart();
  SetupDish();
  // The colliders are switched off only now, after the grid scan made in OnCreated.
  DisableCollider();
}

void RestaurantCtrl::LoadMenu(bool reset) {
  const std::vector<Dish> none;
  const std::vector<Dish>& dishes = restaurantSO ? restaurantSO->Dishes() : none;
  if (reset) {
    // The lookup only fills an empty reference; the dish stations are built either way, or a
    // restaurant whose content names its menu would open with no dish at all.
    if (!menuCtrl) menuCtrl = Object()->GetComponentInChildren<::MenuCtrl>();
    if (menuCtrl) menuCtrl->CreateMenu(dishes, GetNumberOffMachine());
    return;
  }
  // The refresh path looks the menu up again and applies the dishes with SetMenu, where the first
  // load uses CreateMenu.
  menuCtrl = Object()->GetComponentInChildren<::MenuCtrl>();
  if (!menuCtrl) return;
  menuCtrl->LoadDishCtrl();
  menuCtrl->LoadListDish();
  menuCtrl->SetMenu(dishes, GetNumberOffMachine());
}

void RestaurantCtrl::LoadListSeat(bool reset) {
  if (reset && listSeatPositionCtrl) return;
  listSeatPositionCtrl = Object()->GetComponentInChildren<::ListSeatPositionCtrl>();
  if (listSeatPositionCtrl) listSeatPositionCtrl->LoadListSeat(reset);
}

void RestaurantCtrl::LoadListTable(bool reset) {
  if (reset && listFoodPositionCtrl) return;
  listFoodPositionCtrl = Object()->GetComponentInChildren<::ListFoodPositionCtrl>();
  if (listFoodPositionCtrl) listFoodPositionCtrl->LoadListTable(reset);
}

void RestaurantCtrl::LoadFreePosition(bool reset) {
  // The two places are checked separately, so content may set one and leave the other to the
  // lookup.
  if (!reset || !freeCheffPosition) freeCheffPosition = FindChildByName("FreeCheffPosition");
  if (!reset || !freeOrderPosition) freeOrderPosition = FindChildByName("FreeOrderPosition");
}

void RestaurantCtrl::LoadInvestorPosition(bool reset) {
  if (reset && !investorPosition.empty()) return;
  ChildrenOf(Object()->FindDirectChild("InvestorPosition"), investorPosition);
}

void RestaurantCtrl::LoadCustomerSpawnPosition(bool reset) {
  if (reset && !customerSpawnPosition.empty()) return;
  ChildrenOf(Object()->FindDirectChild("CustomerSpawnPosition"), customerSpawnPosition);
}

void RestaurantCtrl::LoadEnvironment(bool reset) {
  if (reset && environmentCtrl) return;
  engine::SceneObject* environments = FindChildByName("Environments");
  environmentCtrl = environments ? environments->GetComponent<::EnvironmentCtrl>() : nullptr;
  if (environmentCtrl) environmentCtrl->LoadAllCollider(true);
}

void RestaurantCtrl::LoadCharPos(bool reset) {
  if (reset && !charPos.empty()) return;
  charPos.clear();
  engine::SceneObject* paths = FindChildByName("CharPosition");
  if (!paths) return;
  // Each child of CharPosition becomes one path, and that child's own children become its points.
  // Three children with two points each give three paths of two.
  for (size_t i = 0; i < paths->ChildCount(); ++i) {
    std::vector<engine::ObjectRef> ends;
    ChildrenOf(paths->Child(i), ends);
    CharPosition path;
    path.SetTransforms(std::move(ends));
    charPos.push_back(std::move(path));
  }
}

void RestaurantCtrl::RebuildPathGraph() {
  engine::Scene* scene = GetScene();
  engine::SceneObject* carrier = scene ? scene->FindWithTag(engine::PathGrid::kTag) : nullptr;
  if (engine::PathGrid* grid = carrier ? carrier->GetComponent<engine::PathGrid>() : nullptr) grid->Scan();
}

void RestaurantCtrl::DisableCollider() {
  if (environmentCtrl) environmentCtrl->DisableAllCollider();
}

// Derives the machine count from the restaurant's top dish level, testing the higher threshold
// first. The comparisons are strict, so a top level equal to a threshold does not yet earn that
// machine. Without restaurant data the level counts as 1.
int RestaurantCtrl::GetNumberOffMachine() const {
  const int maxLevel = restaurantSO ? restaurantSO->DishMaxLevel() : 1;
  if (maxLevel > Constant::UNLOCK_MACHINE_3) return 3;
  if (maxLevel > Constant::UNLOCK_MACHINE_2) return 2;
  return 1;
}

void RestaurantCtrl::SetupDish() {
  if (!menuCtrl) return;
  // A saved level is replayed step by step, so one past the menu's top (an edited save, or content whose
  // maximum came down) would give a dish beyond its maximum, and a huge one would hang the start.
  const int top = restaurantSO ? restaurantSO->DishMaxLevel() - 1 : std::numeric_limits<int>::max();
  for (const engine::Ref<DishCtrl>& dish : menuCtrl->ListDish()) {
    if (!dish) continue;
    const int saved = Prefs::GetLeveDish(dish->DishType());
    if (saved > top)
      engine::LogWarning("mivok - dish " + std::string(engine::EnumName(dish->DishType())) + ": saved level " +
                         std::to_string(saved) + " is past the top level " + std::to_string(top) +
                         " of this restaurant; restored at " + std::to_string(top));
    // With a DishMaxLevel of 25 the top is 24, so a saved 40 is restored as 24 and a saved 10
    // stays 10. Without restaurant data the saved level is used as it is.
    dish->SetLevel(std::min(saved, top));
  }
}

DishCtrl* RestaurantCtrl::GetDishByType(::DishType type) const {
  return menuCtrl ? menuCtrl->GetDishByType(type) : nullptr;
}

bool RestaurantCtrl::IsTwoKind() const { return restaurantSO && restaurantSO->StaffType() == StaffType::TWO; }

// --- dispatch ---------------------------------------------------------------------------------------------------

void RestaurantCtrl::AddCustomerOrder(CustomerCtrl* customer) {
  // New entries go in at the front and the passes walk from the back, so whoever has waited
  // longest is served first. The orders queue works the same way.
  customers.insert(customers.begin(), engine::Ref<CustomerCtrl>(customer));
  Order();
}

// Turns one customer's order into single portions that can be cooked by different staff: a whole
// order with count 2 queues two. Cooking starts only after all of them are queued. The whole order
// is returned to the caller and never enters the queue itself; null means that no dish or order
// was available and nothing was queued.
std::shared_ptr<::Order> RestaurantCtrl::AddOrder(CustomerCtrl* customer) {
  DishCtrl* dish = menuCtrl ? menuCtrl->GetRandomDish() : nullptr;
  if (!dish) {
    engine::LogWarning("mivok - a customer ordered from an empty menu");
    return nullptr;
  }
  std::shared_ptr<::Order> whole = dish->GetOrder();
  if (!whole) return nullptr;
  whole->SetCustomerCtrl(customer);
  for (int32_t i = 0; i < whole->Count(); ++i)
    orders.insert(orders.begin(), OrderPool::Make(whole->DishType(), whole->Sprite(), customer));
  Cooking();
  return whole;
}

void RestaurantCtrl::AddStaffFree(BaseStaff* staff) {
  staffs.emplace_back(staff);
  // Waiting customers come before waiting portions: if Order takes this staff member, Cooking
  // finds one fewer in the list.
  Order();
  Cooking();
}

void RestaurantCtrl::AddOrderStaffFree(BaseStaff* staff) {
  orderStaffs.emplace_back(staff);
  // Cooked dishes go out before new orders are taken, so a lone free taker delivers first.
  DishUp();
  Order();
}

void RestaurantCtrl::AddChefStaffFree(BaseStaff* staff) {
  chefStaffs.emplace_back(staff);
  // A chef going free also triggers a delivery pass, although DishUp gives dishes only to order
  // takers.
  DishUp();
  Cooking();
}

void RestaurantCtrl::Cooking() {
  if (orders.empty()) return;
  StaffCooking(IsTwoKind() ? chefStaffs : staffs);
}

void RestaurantCtrl::Order() {
  if (customers.empty()) return;
  StaffOrder(IsTwoKind() ? orderStaffs : staffs);
}

// Despite the name, this returns the staff member farthest from the target, measured on x and y
// only. With distances 2, 5 and 5 the second one wins. A null target counts as the zero point. The
// result can be null, and the callers then end their pass.
BaseStaff* RestaurantCtrl::GetStaffNearest(const std::vector<engine::Ref<BaseStaff>>& list,
                                           const engine::SceneObject* target) {
  // A single candidate needs no measuring; the result is null if that staff member is gone.
  if (list.size() == 1) return list.front().Get();
  BaseStaff* best = nullptr;
  // Negative means no candidate yet, which no real distance can be.
  float bestDistance = -1.0f;
  const engine::Vec3 to = target ? target->Position() : engine::Vec3{};
  for (const engine::Ref<BaseStaff>& ref : list) {
    BaseStaff* staff = ref.Get();
    if (!staff) continue;
    const engine::Vec3 at = staff->Object()->Position();
    const float d = engine::Vec2::Distance({at.x, at.y}, {to.x, to.y});
    // Strictly farther replaces: on equal distances the one that went free first stays.
    if (bestDistance < 0.0f || bestDistance < d) {
      best = staff;
      bestDistance = d;
    }
  }
  return best;
}

namespace {
// Removes the first match and keeps the order of the rest, which the oldest-first walk depends on.
// An item that is not in the list changes nothing.
template <class T>
void RemoveOne(std::vector<T>& list, const T& item) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == item) {
      list.erase(it);
      return;
    }
  }
}
}  // namespace

void RestaurantCtrl::StaffOrder(std::vector<engine::Ref<BaseStaff>>& list) {
  if (list.empty()) return;
  Snapshot<engine::Ref<CustomerCtrl>> snapshot(customerSnapshot, customerPassDepth, customers);
  // Walks the copy because the loop erases from the live `customers`; the staff list is read live,
  // so the pass ends once it runs empty.
  for (auto it = snapshot.items->rbegin(); it != snapshot.items->rend() && !list.empty(); ++it) {
    CustomerCtrl* customer = it->Get();
    ::SeatPositionCtrl* seat = customer ? customer->SeatPositionCtrl() : nullptr;
    if (!seat || !seat->StaffPosition()) {
      // Gone, or seated in a restaurant that no longer exists: nobody can be sent there.
      RemoveOne(customers, *it);
      continue;
    }
    BaseStaff* staff = GetStaffNearest(list, seat->StaffPosition());
    if (!staff) break;
    // Staff and customer both leave the queues before the work is handed over, so a pass started
    // from inside Order cannot assign either of them again.
    RemoveOne(list, engine::Ref<BaseStaff>(staff));
    RemoveOne(customers, *it);
    staff->Order(customer);
  }
}

void RestaurantCtrl::StaffCooking(std::vector<engine::Ref<BaseStaff>>& list) {
  if (list.empty()) return;
  const bool twoKind = IsTwoKind();
  Snapshot<std::shared_ptr<::Order>> snapshot(orderSnapshot, orderPassDepth, orders);
  for (auto it = snapshot.items->rbegin(); it != snapshot.items->rend() && !list.empty(); ++it) {
    // Refers into the snapshot, not into `orders`, so it stays valid after the portion is erased
    // from the queue below.
    const std::shared_ptr<::Order>& portion = *it;
    DishCtrl* dish = GetDishByType(portion->DishType());
    ::CookingPositionCtrl* machines = dish ? dish->CookingPositionCtrl() : nullptr;
    PositionCooking* machine = machines ? machines->GetPositionCooking() : nullptr;
    // No machine for this dish now: the portion keeps its place and the walk goes on, so a younger
    // portion of another dish can overtake it.
    if (!machine) continue;
    BaseStaff* staff = GetStaffNearest(list, machine->StaffPosition());
    if (!staff) break;
    FoodPositionCtrl* counter = nullptr;
    if (twoKind) {
      counter = listFoodPositionCtrl ? listFoodPositionCtrl->GetTable(staff->Object()) : nullptr;
      // In a two-kind restaurant a chef starts only with a counter to put the dish on. Without one
      // the portion stays queued and the chef stays free.
      if (!counter) continue;
    }
    RemoveOne(list, engine::Ref<BaseStaff>(staff));
    RemoveOne(orders, portion);
    staff->Cooking(machine, portion, dish, counter);
  }
}

void RestaurantCtrl::DishUp() {
  if (orderStaffs.empty() || !listFoodPositionCtrl) return;
  // A reference to the live list, so the removal below takes the dish out of listFoodPositionCtrl
  // itself.
  std::vector<std::shared_ptr<::Order>>& waiting = listFoodPositionCtrl->Orders();
  Snapshot<std::shared_ptr<::Order>> snapshot(orderSnapshot, orderPassDepth, waiting);
  for (auto it = snapshot.items->rbegin(); it != snapshot.items->rend() && !orderStaffs.empty(); ++it) {
    const std::shared_ptr<::Order>& dish = *it;
    FoodPositionCtrl* counter = dish->FoodPositionCtrl().Get();
    BaseStaff* staff = GetStaffNearest(orderStaffs, counter ? counter->OrderPosition() : nullptr);
    if (!staff) break;
    RemoveOne(orderStaffs, engine::Ref<BaseStaff>(staff));
    RemoveOne(waiting, dish);
    staff->TakeDish(dish);
  }
}

engine::SceneObject* RestaurantCtrl::GetPositionCustomer() const {
  if (customerSpawnPosition.empty()) return nullptr;
  return customerSpawnPosition[static_cast<size_t>(
                                   engine::Random::Range(0, static_cast<int32_t>(customerSpawnPosition.size())))]
      .Get();
}

engine::SceneObject* RestaurantCtrl::GetPositionInvestor() const {
  if (investorPosition.empty()) return nullptr;
  return investorPosition[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(investorPosition.size())))]
      .Get();
}

// --- customers ----------------------------------------------------------------------------------------------------

void RestaurantCtrl::StartSpawnCustomer() {
  GameManager* game = GameManager::Instance();
  // Set before the check for an open restaurant, so even while it is closed later hires arrive in
  // boxes through SpawnStaffWhenUpgrade.
  if (game) game->SetIsLoadingDone(true);
  ::RestaurantSO* current = game ? game->RestaurantSO() : restaurantSO;
  // Returning here leaves customersStarted false, so a later OnOpenRestaurant event can still
  // start the customers.
  if (!current || !Prefs::IsOpenRestaurant(current->Name())) return;
  if (customersStarted) {
    engine::LogInfo("mivok - customers already come to this restaurant");
    return;
  }
  customersStarted = true;
  StartSequence(SpawnCustomers());
}

// Spaces the arrivals out: with countCustomer at 3 they come about 1, 2 and 3 seconds after the
// start.
engine::Sequence RestaurantCtrl::SpawnCustomers() {
  co_await engine::WaitSeconds(1.0);
  for (int32_t i = 0; i < countCustomer; ++i) {
    SpawnCustomer();
    co_await engine::WaitSeconds(1.0);
  }
}

void RestaurantCtrl::SpawnCustomer() {
  if (CustomerSpawner* pool = CustomerSpawner::Instance()) pool->SpawnCustomer(GetPositionCustomer());
}

// --- hiring ----------------------------------------------------------------------------------------------------------

engine::SceneObject* RestaurantCtrl::RestPlace(engine::SceneObject* parent, int32_t index, std::string_view kind) {
  if (!parent || parent->ChildCount() == 0) {
    engine::LogWarning("mivok - no rest place for " + std::string(kind) + "; nobody hired");
    return nullptr;
  }
  if (index >= 0 && static_cast<size_t>(index) < parent->ChildCount()) return parent->Child(static_cast<size_t>(index));
  engine::LogWarning("mivok - no rest place " + std::to_string(index) + " for " + std::string(kind) +
                     "; sharing the last one");
  return parent->Child(parent->ChildCount() - 1);
}

void RestaurantCtrl::SpawnStaff(std::string_view type, engine::SceneObject* position, bool increaseCount) {
  StaffSpawner* pool = StaffSpawner::Instance();
  BaseStaff* staff = pool && position ? pool->Spawn(type, position) : nullptr;
  if (!staff) return;
  int32_t* counter = nullptr;
  if (auto* one = dynamic_cast<StaffCtrl*>(staff)) {
    // The skin is chosen while the count still excludes this hire, so the first one counted gets
    // "Boss". It is also set before AddStaffFree, which may send the staff member to work at once.
    one->SetSkin(countStaff != 0 ? "Staff" : "Boss");
    AddStaffFree(one);
    counter = &countStaff;
  } else if (auto* chef = dynamic_cast<ChefStaffCtrl*>(staff)) {
    chef->SetSkin(countChef != 0 ? "Chef" : "Boss");
    AddChefStaffFree(chef);
    counter = &countChef;
  } else if (auto* taker = dynamic_cast<OrderStaffCtrl*>(staff)) {
    AddOrderStaffFree(taker);
    counter = &countOrder;
  }
  // Callers pass false when the hire must not be counted here, as for one that SpawnBox has
  // already counted.
  if (increaseCount && counter) ++*counter;
}

void RestaurantCtrl::SpawnStaffOnStart() {
  if (IsTwoKind()) {
    SpawnStaff(StaffSpawner::ChefStaff, RestPlace(freeCheffPosition.Get(), 0, StaffSpawner::ChefStaff), true);
    SpawnStaff(StaffSpawner::OrderStaff, RestPlace(freeOrderPosition.Get(), 0, StaffSpawner::OrderStaff), true);
  } else {
    SpawnStaff(StaffSpawner::Staff, RestPlace(freeCheffPosition.Get(), 0, StaffSpawner::Staff), true);
  }
}

void RestaurantCtrl::SpawnStaffByUpgradeEnum(::UpgradeEnum upgradeEnum) {
  if (upgradeEnum == UpgradeEnum::CHEF) {
    SpawnStaff(StaffSpawner::ChefStaff, RestPlace(freeCheffPosition.Get(), countChef, StaffSpawner::ChefStaff), true);
  } else if (upgradeEnum == UpgradeEnum::STAFF) {
    if (IsTwoKind())
      SpawnStaff(StaffSpawner::OrderStaff, RestPlace(freeOrderPosition.Get(), countOrder, StaffSpawner::OrderStaff),
                 true);
    else
      SpawnStaff(StaffSpawner::Staff, RestPlace(freeCheffPosition.Get(), countStaff, StaffSpawner::Staff), true);
  }
}

// Hires at a given place and leaves the counters alone, unlike the overload above, which uses the
// current count as the place and then raises it.
void RestaurantCtrl::SpawnStaffByUpgradeEnum(::UpgradeEnum upgradeEnum, int32_t position) {
  if (upgradeEnum == UpgradeEnum::CHEF) {
    SpawnStaff(StaffSpawner::ChefStaff, RestPlace(freeCheffPosition.Get(), position, StaffSpawner::ChefStaff), false);
  } else if (upgradeEnum == UpgradeEnum::STAFF) {
    if (IsTwoKind())
      SpawnStaff(StaffSpawner::OrderStaff, RestPlace(freeOrderPosition.Get(), position, StaffSpawner::OrderStaff),
                 false);
    else
      SpawnStaff(StaffSpawner::Staff, RestPlace(freeCheffPosition.Get(), position, StaffSpawner::Staff), false);
  }
}

void RestaurantCtrl::SpawnBox(::UpgradeEnum upgradeEnum) {
  int32_t* counter = nullptr;
  engine::SceneObject* parent = nullptr;
  std::string_view kind;
  if (upgradeEnum == UpgradeEnum::STAFF) {
    counter = IsTwoKind() ? &countOrder : &countStaff;
    parent = IsTwoKind() ? freeOrderPosition.Get() : freeCheffPosition.Get();
    kind = IsTwoKind() ? StaffSpawner::OrderStaff : StaffSpawner::Staff;
  } else if (upgradeEnum == UpgradeEnum::CHEF) {
    counter = &countChef;
    parent = freeCheffPosition.Get();
    kind = StaffSpawner::ChefStaff;
  } else {
    return;
  }
  engine::SceneObject* place = RestPlace(parent, *counter, kind);
  BoxStaffSpawner* pool = BoxStaffSpawner::Instance();
  if (!place || !pool) return;
  pool->Spawn(place->Position(), upgradeEnum, *counter);
  // Counted as soon as the box is placed, so the next box gets the next place: with a count of 1,
  // two boxes go to places 1 and 2. A box that could not be placed returned above and is not
  // counted.
  ++*counter;
}

void RestaurantCtrl::SpawnStaffWhenUpgrade(::UpgradeEnum upgradeEnum) {
  GameManager* game = GameManager::Instance();
  if (game && game->IsLoadingDone())
    SpawnBox(upgradeEnum);
  else
    SpawnStaffByUpgradeEnum(upgradeEnum);
}

void RestaurantCtrl::UpgradeHandle(const Upgrade& upgrade) {
  switch (upgrade.UpgradeEnum()) {
    case UpgradeEnum::CHEF:
    case UpgradeEnum::STAFF:
      // One call per hire, so each sees the count left by the one before and gets its own index.
      for (int32_t i = 0; i < upgrade.Value(); ++i) SpawnStaffWhenUpgrade(upgrade.UpgradeEnum());
      break;
    case UpgradeEnum::CUSTOMER: {
      countCustomer += upgrade.Value();
      GameManager* game = GameManager::Instance();
      // Before loading is done only the total grows, and SpawnCustomers brings these customers in
      // later with the rest.
      if (game && game->IsLoadingDone())
        for (int32_t i = 0; i < upgrade.Value(); ++i) SpawnCustomer();
      break;
    }
    default: break;
  }
}
