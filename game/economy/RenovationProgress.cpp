/*
 * Takes a one-time snapshot of the live controllers and answers from the copied numbers. Now fills
 * the counts, the gold and either a price or a next city's name. Finished and the checklist lines
 * then read only that snapshot, so a caller needs a fresh Now after anything changes.
 */
#include "game/economy/RenovationProgress.h"

#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/UpgradeCtrl.h"

RenovationProgress RenovationProgress::Now() {
  RenovationProgress p;
  if (const GoldCtrl* wallet = GoldCtrl::Instance()) p.gold = wallet->Value();
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const ::RestaurantSO* definition = restaurant ? restaurant->RestaurantSO() : nullptr;
  if (const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr)
    for (const auto& ref : menu->ListDish())
      if (const DishCtrl* dish = ref.Get()) {
        ++p.dishCount;
        // A dish with a negative level still adds to dishCount but not here, so one such dish
        // keeps Finished false.
        if (dish->Level() >= 0 && dish->IsMaxLevel()) ++p.dishesAtTop;
      }
  // The upgrade controller holds the previous restaurant's list until it has loaded this one's.
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  // Compares pointers, so a restaurant without a list matches a null list and counts as loaded
  // with 0 of 0 upgrades.
  if (upgrades && definition && upgrades->Upgrade() == definition->Upgrade()) {
    p.listLoaded = true;
    if (const UpgradeSO* list = upgrades->Upgrade())
      for (const auto& u : list->Upgrades())
        if (u) {
          ++p.upgradeCount;
          if (u->IsUpgrade()) ++p.upgradesBought;
        }
  }
  const GameManager* game = GameManager::Instance();
  if (const ::RestaurantSO* next = game ? game->RestaurantSOAfter() : nullptr) {
    p.price = next->RenovatePrice();
  } else if (const CitySO* cities = game ? game->CitySO() : nullptr) {
    const int city = Prefs::City();
    // With three cities, city 1 passes (2 < 3) and names entry 2; city 2 fails (3 < 3) and leaves
    // the name empty.
    if (city >= 0 && city + 1 < static_cast<int>(cities->Cities().size()))
      p.nextCity = cities->Cities()[static_cast<size_t>(city) + 1].CityName();
  }
  return p;
}

bool RenovationProgress::Finished() const {
  // Without listLoaded, the untouched counts 0 == 0 would pass as all upgrades bought. Gold plays
  // no part here.
  return listLoaded && upgradesBought == upgradeCount && dishesAtTop == dishCount;
}

std::string RenovationProgress::UpgradesLine() const {
  return "Upgrades bought: " + std::to_string(upgradesBought) + " / " + std::to_string(upgradeCount);
}

std::string RenovationProgress::DishesLine() const {
  return "Dishes at their top level: " + std::to_string(dishesAtTop) + " / " + std::to_string(dishCount);
}

std::string RenovationProgress::GoldLine() const {
  // The price of -1 that stands for no next restaurant is shown as 0.
  return "Gold: " + NumberFormat::Format(gold) + " / " + NumberFormat::Format(price < 0 ? 0.0 : price);
}
