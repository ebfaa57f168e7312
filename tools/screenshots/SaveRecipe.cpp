/*
 * Turns a SaveRecipe into Prefs entries, checking it against the content as it goes. The
 * restaurant is looked up first, because dish types, upgrade titles and the renovation price all
 * come from it. Values are written as soon as they are worked out, so a failure after that lookup
 * leaves the earlier entries in the store.
 */
#include "tools/screenshots/SaveRecipe.h"

#include <algorithm>

#include "engine/content/AssetDatabase.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/TimeUtils.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"
#include "game/presentation/ShopPopup.h"

const RestaurantSO* SaveWriter::Restaurant(const SaveRecipe& recipe, const engine::AssetDatabase& assets) {
  const CitySO* cities = assets.Find<CitySO>("Cities");
  return cities ? cities->GetRestaurant(recipe.city, recipe.restaurant) : nullptr;
}

bool SaveWriter::Write(const SaveRecipe& recipe, const engine::AssetDatabase& assets, std::string& error) {
  // Returns before the lookup, so a new game's city and restaurant are not checked.
  if (recipe.newGame) return true;
  const CitySO* cities = assets.Find<CitySO>("Cities");
  const RestaurantSO* r = Restaurant(recipe, assets);
  if (!r) {
    error = "city " + std::to_string(recipe.city) + ", restaurant " + std::to_string(recipe.restaurant) +
            ": expected a restaurant of the city list (data/Cities.json)";
    return false;
  }
  Prefs::SetCity(recipe.city);
  Prefs::SetRestaurant(recipe.restaurant);
  // The name of the restaurant built last: the same name means "not newly reached".
  Prefs::SetRestaurantName(r->RestaurantName());
  if (recipe.opened) Prefs::OpenRestaurant(r->Name());
  // Both tutorials are behind this player, so no overlay covers the screens and every entry shows.
  Prefs::SetIsTutorialUpgrade(true);
  Prefs::SetIsTutorialVault(true);

  // Saved levels count from 0: a maximum of 25 gives a top of 24.
  const int top = std::max(0, r->DishMaxLevel() - 1);
  const auto& dishes = r->Dishes();
  if (recipe.dishLevels.size() > dishes.size()) {
    error = "dishLevels: " + std::to_string(recipe.dishLevels.size()) + " levels for the " +
            std::to_string(dishes.size()) + " dishes of " + r->Name();
    return false;
  }
  for (size_t i = 0; i < dishes.size(); ++i) {
    // Each dish gets an entry, with -1 for locked: levels {7, 4, 1} on a four-dish menu give 7, 4,
    // 1, -1, provided top is at least 7.
    const int level = recipe.everyDishTop            ? top
                      : i < recipe.dishLevels.size() ? std::min(recipe.dishLevels[i], top)
                                                     : -1;
    Prefs::SetLevelDish(dishes[i].DishType(), level);
  }

  if (const UpgradeSO* upgrades = r->Upgrade()) {
    const auto& list = upgrades->Upgrades();
    // kAll is tested before the clamp, which would turn its -1 into 0 and buy nothing.
    const size_t bought = recipe.upgradesBought == SaveRecipe::kAll
                              ? list.size()
                              : std::min(list.size(), static_cast<size_t>(std::max(0, recipe.upgradesBought)));
    // The key is the title followed by the list index, so a null entry is skipped but still uses
    // up its number.
    for (size_t i = 0; i < bought; ++i)
      if (list[i]) Prefs::SetUpgrade(list[i]->Title() + std::to_string(i), true);
  }

  double gold = recipe.gold;
  // Replaces recipe.gold. The next restaurant is the following one in this city, else the first of
  // the next city; a price of 1000 times 1.25 gives 1250.
  if (recipe.goldOverRenovation > 0.0) {
    const RestaurantSO* next = cities->GetRestaurant(recipe.city, recipe.restaurant + 1);
    if (!next) next = cities->GetRestaurant(recipe.city + 1, 0);
    if (!next) {
      error = "goldOverRenovation: " + r->Name() + " is the last restaurant; there is no renovation price";
      return false;
    }
    gold = next->RenovatePrice() * recipe.goldOverRenovation;
  }
  Prefs::SetGold(gold);
  Prefs::SetGem(recipe.gems);

  // Runs before the named levels, so an entry in vaultLevels replaces the general level, even with
  // a lower one.
  if (recipe.allVaultLevel > 0)
    for (const VaultSO* item : assets.All<VaultSO>())
      if (item)
        Prefs::SetLevelVault(item->Name(),
                             std::min<int>(recipe.allVaultLevel, static_cast<int>(item->Vaults().size()) - 1));
  for (const auto& [name, level] : recipe.vaultLevels) {
    const VaultSO* item = assets.Find<VaultSO>(name);
    if (!item) {
      error = "vaultLevels: \"" + name + "\": expected the name of a vault item (data/vault/" + name + ".json)";
      return false;
    }
    // A named level out of range is an error, while dish levels and allVaultLevel are cut to the
    // highest.
    if (level < 0 || level >= static_cast<int>(item->Vaults().size())) {
      error = "vaultLevels: \"" + name + "\": level " + std::to_string(level) + " outside 0.." +
              std::to_string(item->Vaults().size() - 1);
      return false;
    }
    Prefs::SetLevelVault(name, level);
  }

  // Minutes become seconds: 120 puts the departure 7200 seconds before now.
  if (recipe.offlineMinutes > 0.0)
    Prefs::SetTimeOffline(TimeUtils::GetCurrentTimeSecond() - recipe.offlineMinutes * 60.0);
  if (recipe.largeText) Prefs::SetTextSize(1);
  if (recipe.giftTaken) Prefs::SetDayGetFreeGem(ShopPopup::UtcDayOfMonth(TimeUtils::GetCurrentTimeSecond()));
  if (recipe.statistics) {
    Prefs::SetStatGoldEarned(2.84e6);
    Prefs::SetStatDishesServed(18342);
    Prefs::SetStatCustomers(12007);
    Prefs::SetStatRenovations(2);
    Prefs::SetStatTimePlayed(4 * 3600 + 17 * 60);
    Prefs::SetStatBestGoldPerMinute(61500);
  }
  return true;
}
