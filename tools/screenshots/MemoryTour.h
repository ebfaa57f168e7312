#pragma once
// The memory tour: the busiest restaurant of the content, finished (every dish at its top level, every
// upgrade bought, all its customers in), looked over from its bottom to its top, then every screen the
// player can open is opened once through the pointer path — the opening popup and the offline offer
// at the start, the dish panel, an investor's offer, the upgrade screen, the vault and an item's
// detail, both shop entries, the renovation screen, the map, the settings, the boost popup and its
// rewarded test ad — and the rating prompt, which no game flow opens, is asked of the popup manager.
// What resident memory the process reached meanwhile is the figure the memory check reads.
#include <string>
#include <vector>

#include "tools/screenshots/Director.h"
#include "tools/screenshots/SaveRecipe.h"

namespace engine {
class AssetDatabase;
}

class MemoryTour {
 public:
  // The busiest restaurant: the most characters at work once every upgrade is bought (customers, staff
  // and chefs), then the most dishes, then the longest scroll. False when the content has none.
  static bool Busiest(const engine::AssetDatabase& assets, int& city, int& restaurant);
  // A player arriving there two hours after leaving: not yet opened, everything bought, gems to spare,
  // every vault item unlocked.
  static SaveRecipe Recipe(int city, int restaurant);
  // `opened` receives the name of each screen as it is shown; it must outlive the run. The steps read
  // the restaurant from the running game (its customers, its scroll range), not from this recipe.
  static void AddSteps(Director& d, std::vector<std::string>& opened);
};
