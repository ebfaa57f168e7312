#pragma once
// What a save holds, as the player recognises it: the restaurant, the gold and the gems. Shown before
// a backup or an imported code replaces the running game, and in the list of backups.
#include <string>

#include "engine/store/StoreValue.h"

class SaveSummary {
 public:
  // Read from saved entries with the game's defaults for absent keys (gold 6, gems 0); amounts that
  // do not parse read 0, as the game reads them.
  static SaveSummary Of(const engine::StoreMap& entries);

  const std::string& RestaurantName() const { return restaurantName; }
  double Gold() const { return gold; }
  double Gem() const { return gem; }
  // "Snack Bar, 1.25K gold, 12 gems" ("A new game" when no restaurant was ever built).
  std::string Describe() const;

 private:
  std::string restaurantName;
  double gold = 0;
  double gem = 0;
};
