#pragma once
// How far the current restaurant is from being left: the upgrades bought, the dishes at their top
// level, and the gold held against the next restaurant's renovation price; and whether the city's last
// restaurant is finished so that the player may travel on to the next city. Read from the live
// controllers (the restaurant, its menu, the upgrade list, the wallet, the game manager's city list);
// a missing one counts as nothing done.
#include <string>

class RenovationProgress {
 public:
  // What the current restaurant stands at now.
  static RenovationProgress Now();

  int UpgradesBought() const { return upgradesBought; }
  int UpgradeCount() const { return upgradeCount; }
  int DishesAtTop() const { return dishesAtTop; }
  int DishCount() const { return dishCount; }
  double Gold() const { return gold; }
  // The next restaurant of the city's renovation price; -1 in a city's last restaurant.
  double Price() const { return price; }

  // Every upgrade of the restaurant's own list bought (its list loaded) and every dish unlocked and at
  // its top level.
  bool Finished() const;
  // The next city's name when the current restaurant is its city's last, it is finished and another
  // city follows; empty otherwise.
  std::string NextCity() const { return Finished() ? nextCity : std::string(); }

  // The rows of the renovation screen's checklist.
  std::string UpgradesLine() const;  // "Upgrades bought: 12 / 15"
  std::string DishesLine() const;    // "Dishes at their top level: 3 / 4"
  std::string GoldLine() const;      // "Gold: 42.9K / 80K"

  // What every move to a new restaurant keeps and what starts over, for a player who may never have
  // opened the vault.
  static constexpr const char* kKeptText =
      "You keep your gems and your vault bonuses (the lasting boosts you buy with gems in the vault). "
      "Gold, dish levels and upgrades start over.";

 private:
  bool listLoaded = false;
  int upgradesBought = 0;
  int upgradeCount = 0;
  int dishesAtTop = 0;
  int dishCount = 0;
  double gold = 0.0;
  double price = -1.0;
  std::string nextCity;
};
