#pragma once
// The saved game a state is shown on, written through Prefs into the current store before the game
// starts: which restaurant, how far its menu and upgrades are, the wallet, the vault and the flags.
// Everything is by position in the content (dish i of the menu, the first n upgrades, vault items by
// asset name), so the recipe follows the content's balance numbers instead of copying them.
#include <string>
#include <utility>
#include <vector>

class CitySO;
class RestaurantSO;
namespace engine {
class AssetDatabase;
}

struct SaveRecipe {
  static constexpr int kAll = -1;  // upgradesBought: every upgrade of the restaurant

  bool newGame = false;  // true: nothing is written, the game as a new player first opens it
  int city = 0;
  int restaurant = 0;
  bool opened = true;           // false: the opening popup greets the player
  std::vector<int> dishLevels;  // saved level of dish i of the menu (0 = first level, at most the top); the rest locked
  bool everyDishTop = false;    // instead: every dish of the menu at its highest level
  int upgradesBought = 0;       // from the top of the list, or kAll
  double gold = 0.0;
  double goldOverRenovation = 0.0;  // > 0: gold = the next restaurant's renovation price times this
  double gems = 0.0;
  std::vector<std::pair<std::string, int>> vaultLevels;  // vault asset name, level (0 = locked)
  int allVaultLevel = 0;                                 // > 0: every vault item of the content at least at this level
  double offlineMinutes = 0.0;                           // > 0: the player left this long ago (the offline offer)
  bool largeText = false;                                // the settings' large text size
  bool giftTaken = false;                                // today's free gems taken (the shop counts down to the next)
  bool statistics = false;                               // a few hours of play in the lifetime figures
};

class SaveWriter {
 public:
  // Writes the recipe into engine::KeyValueStore::Current() (which must be empty) with the content
  // in `assets`. False with a message naming the recipe field and what the content lacks.
  static bool Write(const SaveRecipe& recipe, const engine::AssetDatabase& assets, std::string& error);
  // The restaurant the recipe names, or nullptr.
  static const RestaurantSO* Restaurant(const SaveRecipe& recipe, const engine::AssetDatabase& assets);
};
