#pragma once
// What a tap on a locked thing says: the toast that tells the player what unlocks it, in the game's
// words. A locked dish (its stand, padlock or machine) names its unlock price; a locked vault tile
// says whether the "NEW BONUS" button unlocks it now and for how many gems; a restaurant of the map
// not reached yet names the step that reaches it.
#include <string>
#include <string_view>

class LockedHint {
 public:
  static std::string Dish(double unlockPrice);
  // `next`: the tile is the one the unlock button opens now; `gems` its price (<= 0: free).
  static std::string Vault(bool next, double gems);
  // `place` and `reached`: the restaurant's place in its city and the place reached, from 0.
  static std::string Restaurant(int place, int reached, std::string_view previousName);
  // Shows `message` as a toast (nothing without the toast pool).
  static void Show(std::string_view message);
};
