#pragma once
// The running game for the simulation tests: the real pool, character and effect templates of
// content/ and the test restaurants of tests/content/simulation ("SimDiner", one kind of staff, then
// "SimBistro", chefs and order takers; "SimGrill" in a second city), in the headless host.
//
//   SimulationWorld s;
//   s.restaurant = 1;                  // start in SimBistro
//   ASSERT_TRUE(s.Start()) << s.Error();
//   s.TapToPlay();                     // the loading screen's tap: customers start coming
//   s.Seconds(30);
//
// Every static that the simulation touches is reset when the world goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/Spawner.h"
#include "game/core/BaseStaff.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/CustomerSpawner.h"
#include "game/core/GameManager.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/StaffSpawner.h"
#include "game/data/DishType.h"
#include "game/data/Prefs.h"
#include "game/data/Upgrade.h"
#include "game/data/VaultSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/ui/OpenButton.h"
#include "tests/game/GameTestWorld.h"

class SimulationWorld {
 public:
  // Knobs read by Start(): the saved city and restaurant, whether it was opened before, and the saved
  // dish levels (-1 locked) of the restaurant's dishes.
  int city = 0;
  int restaurant = 0;
  bool opened = true;
  std::vector<std::pair<DishType, int>> dishLevels = {{DishType::Soda, 0}, {DishType::Burger, 0}};

  // Load() then Begin(); between the two the loaded assets may be changed (SetVault).
  bool Start() { return Load() && Begin(); }
  bool Load() {
    loaded = w.LoadFolder("content") && w.LoadFolder("tests/content/simulation");
    return loaded;
  }
  bool Begin() {
    if (!loaded) return false;
    Prefs::SetCity(city);
    Prefs::SetRestaurant(restaurant);
    for (const auto& [dish, level] : dishLevels) Prefs::SetLevelDish(dish, level);
    for (const char* name : {"SimDiner", "SimBistro", "SimGrill"})
      if (opened) Prefs::OpenRestaurant(name);
    return w.StartScene("SimGame");
  }
  std::string Error() const { return w.Error(); }

  void Frames(int n, double dt = 1.0 / 60.0) { w.Run(n, dt); }
  void Seconds(double s, double dt = 1.0 / 60.0) { w.RunSeconds(s, dt); }
  // Runs frames until `done` holds or `seconds` have passed; true when it held.
  template <class F>
  bool RunUntil(F done, double seconds, double dt = 1.0 / 60.0) {
    const double end = w.Scene().Time() + seconds;
    while (w.Scene().Time() < end) {
      if (done()) return true;
      w.Run(1, dt);
    }
    return done();
  }

  void TapToPlay() { TapToPlayButton::OnLoadingDone.Raise(); }
  void OpenRestaurant() { OpenButton::OnOpenRestaurant.Raise(); }

  RestaurantCtrl& Restaurant() { return *RestaurantCtrl::Instance(); }
  GameManager& Game() { return *GameManager::Instance(); }
  double Gold() { return GoldCtrl::Instance()->Value(); }
  engine::Scene& Scene() { return w.Scene(); }

  // The value of vault slot `slot` at every level (the level-0 value is in force while locked).
  void SetVault(int slot, float value) {
    VaultSO* item = w.assets.Find<VaultSO>("SimVault" + std::to_string(slot));
    if (!item) {
      ADD_FAILURE() << "SetVault before Load()";
      return;
    }
    std::vector<ValueUpgradeVault> levels = item->Vaults();
    for (ValueUpgradeVault& v : levels) v.SetValue(value);
    item->SetVaults(levels);
  }
  static Upgrade MakeUpgrade(UpgradeEnum kind, int value) {
    Upgrade u;
    u.SetUpgradeEnum(kind);
    u.SetValue(value);
    return u;
  }
  // A customer from the pool at door `door` (it reserves the first free seat at once).
  CustomerCtrl* SpawnCustomer(size_t door = 0) {
    return CustomerSpawner::Instance()->SpawnCustomer(Restaurant().CustomerSpawnPosition()[door].Get());
  }
  SeatPositionCtrl* Seat(size_t i) { return Restaurant().ListSeatPositionCtrl()->ListSeat()[i].Get(); }
  FoodPositionCtrl* Counter(size_t i) { return Restaurant().ListFoodPositionCtrl()->FoodPosition()[i].Get(); }
  DishCtrl* Dish(DishType type) { return Restaurant().MenuCtrl()->GetDishByType(type); }
  // Every staff member hired so far, in hiring order of the pool's holder.
  std::vector<BaseStaff*> Staff() { return Active<BaseStaff>(); }

  // Active objects of a kind in the scene.
  template <class T>
  std::vector<T*> Active() {
    std::vector<T*> out;
    w.Scene().FindObjectsOfType<T>(out, false);
    return out;
  }

  GameTestWorld w;
  bool loaded = false;
};
