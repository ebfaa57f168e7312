#pragma once
// The game's rules across content assets, checked after every content load (each is registered with
// engine::ContentLoader::RegisterValidator when the program starts). A rule that fails stops the load
// with one message naming the asset's file, the field and what was expected. They catch, before anyone
// plays, content that the running game could only meet with a stuck or broken restaurant:
//
// - Restaurants (RestaurantSO): each DishType at most once on a menu (a dish's saved level belongs to
//   its kind); every dish cooks in more than 0 s (the gold per minute of offline earnings, investors
//   and gold packs divides by it); dishMaxLevel ≥ 1; a template whose root carries a RestaurantCtrl naming this same
//   restaurant; in that template, at least 1 + the customers that CUSTOMER upgrades add seats, 1 +
//   the hires of staff upgrades rest places of each kind (one kind: STAFF under "FreeCheffPosition";
//   two kinds: CHEF there and STAFF under "FreeOrderPosition"), a food counter when there are two
//   kinds of staff, a door under "CustomerSpawnPosition", and two end points on every passer-by path
//   under "CharPosition".
// - Star tables (StarSO): thresholds non-empty, strictly ascending, the first ≥ 2; the last one at
//   least every restaurant's dishMaxLevel (the dish panel stops at the last threshold), checked
//   against the tables the restaurant's dishes use (every table when its template names none).
// - The city list (CitySO): at least one city, and a restaurant in every city.
// - Speech lines (ConversationSO): every entry has a line.
// - The vault tutorial (a template whose root has a TutorialManager): its tip jar has at least three
//   level entries, and unlocking it and its first upgrade cost 0 gems.
// - Every amount is 0 or more: dish prices (unlock, sale, first level-up), renovation prices, upgrade
//   prices, and the gem prices and values of vault levels. A restaurant has at least one dish; upgrades
//   that hire or add people add 0 or more, and profit factors are at least 1 (0 would stop the gold).
// - Tutorial overlays named by a TutorialManager carry a TutorialCtrl on their root and at least one
//   step; the vault tutorial's root is named "VaultTutorial" and a tip jar is given.
// - Sprites have a width and a height above 0 and at most kLargestSprite pixels, and a pivot of numbers
//   (an SVG size of "nan" or "1e999" reads as a number that is not one).
//
// What the game needs to be played from its start, checked by the host after every load (so also by
// --check-content) rather than by the loader, since tests assemble partial games on purpose
// (CheckPlayable):
// - Every dish starts locked and only dishes earn gold, so each restaurant of a city list has a dish
//   that unlocks for the gold a player arrives with: GOLD_DEFAULT in the very first restaurant, the
//   start-gold vault item's locked value (slot 10 of the VaultCtrl) in the others.
// - The game scene ("Game") carries, in its objects or the templates they copy, what a first purchase
//   goes through: the GameManager, the PopupManager, the loading screen (UILoading, whose tap lets
//   customers in), the TouchCameraCtrl (a tap on a dish opens its panel) and the two dish panels
//   (UIUnlock, UIDishInfo).
//
// The places are counted the way the restaurant controller finds them when it is built: references
// set in the template first, else the lookups by name; inactive branches are skipped as they would be
// in the scene.
#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"

class ContentRules {
 public:
  static bool CheckRestaurantMenus(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckRestaurantTemplates(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckStarTables(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckCities(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckConversations(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckVaultTutorial(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckUpgradeLists(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckVaultTables(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckTutorialOverlays(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckSpriteSizes(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckFirstDishAffordable(const engine::AssetDatabase& assets, engine::ContentError& error);
  static bool CheckGameScene(const engine::AssetDatabase& assets, engine::ContentError& error);
  // Both checks above, in that order.
  static bool CheckPlayable(const engine::AssetDatabase& assets, engine::ContentError& error);

  // The scene the host starts (content/scenes/Game.json).
  static constexpr const char* kGameScene = "Game";

  // The longest side a sprite may have, in pixels (the largest of the game's is 1920).
  static constexpr float kLargestSprite = 16384.0f;
};
