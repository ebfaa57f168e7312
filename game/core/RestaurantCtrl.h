#pragma once
// The controller at the root of every restaurant template: gathers the restaurant's places when it is
// built (set-up half) and runs the service on them (dispatch half): it matches waiting customers with
// free order takers, waiting portions with a free machine, a free cook and (two-kind restaurants) a
// free food counter, and cooked dishes on counters with free order takers; it keeps the customers in
// circulation and hires staff when staff upgrades are bought.
//
// Contracts:
// - Nothing polls: every matching pass runs inside the event that started it (a customer sits, an
//   order is given, a staff member goes free, cooking ends, a machine opens, a dish is picked up).
// - Queues: `customers` and `orders` get new entries at the front; passes walk a snapshot from the
//   back (oldest first) and remove what they hand out from the live queue. Free-staff lists get new
//   entries at the back.
// - GetStaffNearest sends the FARTHEST free staff member (ties: the one that went free first).
// - Portions are cooked oldest first only among those that can start: a portion without a free
//   machine (or, two-kind, without a free counter) is skipped and waits.
// - Hiring past the last rest place of a kind uses the last rest place (logged); a kind without any
//   rest place hires nothing (logged).
// - The queues and free lists die with the restaurant; nothing here is saved.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Sequence.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/CharPosition.h"
#include "game/data/UpgradeEnum.h"

#include "game/core/EnvironmentCtrl.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/Order.h"
#include "game/data/DishType.h"
#include "game/economy/MenuCtrl.h"

class BaseStaff;
class CustomerCtrl;
class DishCtrl;
class RestaurantSO;
class Upgrade;

class RestaurantCtrl : public BaseBehaviour {
  ENGINE_REFLECT(RestaurantCtrl)

 public:
  static RestaurantCtrl* Instance() { return instance.Get(); }

  // --- set-up ----------------------------------------------------------------------------------------
  ::MenuCtrl* MenuCtrl() const { return menuCtrl.Get(); }
  ::RestaurantSO* RestaurantSO() const { return restaurantSO; }
  const std::vector<CharPosition>& CharPos() const { return charPos; }
  void SetCharPos(std::vector<CharPosition> v) { charPos = std::move(v); }
  ::ListSeatPositionCtrl* ListSeatPositionCtrl() const { return listSeatPositionCtrl.Get(); }
  ::ListFoodPositionCtrl* ListFoodPositionCtrl() const { return listFoodPositionCtrl.Get(); }
  ::EnvironmentCtrl* EnvironmentCtrl() const { return environmentCtrl.Get(); }
  engine::SceneObject* FreeCheffPosition() const { return freeCheffPosition.Get(); }
  engine::SceneObject* FreeOrderPosition() const { return freeOrderPosition.Get(); }
  const std::vector<engine::ObjectRef>& InvestorPosition() const { return investorPosition; }
  const std::vector<engine::ObjectRef>& CustomerSpawnPosition() const { return customerSpawnPosition; }

  // Runs the eight loaders with reset = true, in this order: LoadMenu, LoadListSeat, LoadListTable,
  // LoadFreePosition, LoadInvestorPosition, LoadCustomerSpawnPosition, LoadEnvironment, LoadCharPos.
  void LoadComponents() override;
  // The same loaders with reset = false (reload everything).
  void ReLoadComponent();
  // OnCreated: loaders, becomes the instance, rescans the path grid while the decoration colliders
  // are still on. OnFirstUpdate: first staff, dish levels, decoration colliders off.
  void OnCreated() override;
  void OnActivated() override;
  void OnFirstUpdate() override;

  void LoadMenu(bool reset);
  void LoadListSeat(bool reset);
  void LoadListTable(bool reset);
  void LoadFreePosition(bool reset);
  void LoadInvestorPosition(bool reset);
  void LoadCustomerSpawnPosition(bool reset);
  void LoadEnvironment(bool reset);
  void LoadCharPos(bool reset);

  // Rescans the whole path-finding grid (the object tagged with the grid's tag); nothing without one.
  void RebuildPathGraph();
  void DisableCollider();
  // Machines per dish from the restaurant's maximum dish level: 3 above 49, 2 above 9, else 1.
  int GetNumberOffMachine() const;
  // Restores every dish's saved level (-1 = locked).
  void SetupDish();
  DishCtrl* GetDishByType(::DishType type) const;

  // --- service entry points --------------------------------------------------------------------------
  void AddCustomerOrder(CustomerCtrl* customer);
  // Draws the dish and the portions, queues one single-dish order per portion, tries to cook; returns
  // the whole order (the customer shows it).
  std::shared_ptr<::Order> AddOrder(CustomerCtrl* customer);
  void AddStaffFree(BaseStaff* staff);
  void AddOrderStaffFree(BaseStaff* staff);
  void AddChefStaffFree(BaseStaff* staff);
  void Cooking();
  // A door drawn uniformly; nullptr when the restaurant has none.
  engine::SceneObject* GetPositionCustomer() const;
  // An investor place drawn uniformly; nullptr when the restaurant has none.
  engine::SceneObject* GetPositionInvestor() const;
  // Marks the loading as passed and, when the restaurant is open, sends the customers in (once per
  // restaurant: a second start while customers are already circulating is ignored, logged).
  void StartSpawnCustomer();
  void UpgradeHandle(const Upgrade& upgrade);
  // A staff box was opened: hire at its reserved rest place `position`.
  void SpawnStaffByUpgradeEnum(::UpgradeEnum upgradeEnum, int32_t position);
  void SpawnStaffByUpgradeEnum(::UpgradeEnum upgradeEnum);
  void SpawnStaffOnStart();

  // --- queues and counters (read by tests, the simulator and the benchmarks) --------------------------
  const std::vector<engine::Ref<BaseStaff>>& Staffs() const { return staffs; }
  const std::vector<engine::Ref<BaseStaff>>& OrderStaffs() const { return orderStaffs; }
  const std::vector<engine::Ref<BaseStaff>>& ChefStaffs() const { return chefStaffs; }
  const std::vector<engine::Ref<CustomerCtrl>>& Customers() const { return customers; }
  const std::vector<std::shared_ptr<::Order>>& Orders() const { return orders; }
  int32_t CountStaff() const { return countStaff; }
  int32_t CountChef() const { return countChef; }
  int32_t CountOrder() const { return countOrder; }
  int32_t CountCustomer() const { return countCustomer; }
  bool IsTwoKind() const;

 private:
  static engine::SceneSingleton<RestaurantCtrl> instance;

  void Order();
  void StaffOrder(std::vector<engine::Ref<BaseStaff>>& list);
  void StaffCooking(std::vector<engine::Ref<BaseStaff>>& list);
  void DishUp();
  static BaseStaff* GetStaffNearest(const std::vector<engine::Ref<BaseStaff>>& list, const engine::SceneObject* target);

  void SpawnStaff(std::string_view type, engine::SceneObject* position, bool increaseCount);
  void SpawnBox(::UpgradeEnum upgradeEnum);
  void SpawnStaffWhenUpgrade(::UpgradeEnum upgradeEnum);
  void SpawnCustomer();
  engine::Sequence SpawnCustomers();
  // Child `index` of `parent`; the last child past the end (logged); nullptr without children.
  static engine::SceneObject* RestPlace(engine::SceneObject* parent, int32_t index, std::string_view kind);

  ::RestaurantSO* restaurantSO = nullptr;
  engine::ObjectRef freeCheffPosition;
  engine::ObjectRef freeOrderPosition;
  engine::Ref<::MenuCtrl> menuCtrl;
  engine::Ref<::ListSeatPositionCtrl> listSeatPositionCtrl;
  engine::Ref<::ListFoodPositionCtrl> listFoodPositionCtrl;
  engine::Ref<::EnvironmentCtrl> environmentCtrl;
  std::vector<engine::Ref<BaseStaff>> staffs;
  std::vector<engine::Ref<BaseStaff>> orderStaffs;
  std::vector<engine::Ref<BaseStaff>> chefStaffs;
  std::vector<engine::Ref<CustomerCtrl>> customers;
  std::vector<std::shared_ptr<::Order>> orders;
  std::vector<engine::ObjectRef> investorPosition;
  std::vector<engine::ObjectRef> customerSpawnPosition;
  std::vector<CharPosition> charPos;
  int32_t countStaff = 0;
  int32_t countChef = 0;
  int32_t countOrder = 0;
  int32_t countCustomer = 1;

  // Snapshots of the queues for the passes, kept to reuse their storage.
  std::vector<engine::Ref<CustomerCtrl>> customerSnapshot;
  std::vector<std::shared_ptr<::Order>> orderSnapshot;
  bool customersStarted = false;
};
