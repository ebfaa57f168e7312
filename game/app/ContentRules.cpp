/*
 * Checks loaded content for mistakes that would block play or break the game's arithmetic, and
 * words each finding for the person editing the content. A rule walks the assets of one kind,
 * returns true when they pass, and otherwise fills the ContentError through Fail and stops at its
 * first finding. Register gives ten rules to the ContentLoader, while CheckPlayable joins the two
 * that ask whether the game as a whole can be played. The helpers in front count upgrades and
 * template places for the restaurant rules.
 */
#include "game/app/ContentRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonText.h"
#include "engine/content/Template.h"
#include "engine/core/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/core/FoodPositionCtrl.h"
#include "game/core/GameManager.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/SeatPositionCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/Constant.h"
#include "game/data/ConversationSO.h"
#include "game/data/NumberText.h"
#include "game/data/RestaurantSO.h"
#include "game/data/StarSO.h"
#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/UILoading.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"

namespace {

// Returns false so that a rule can report and leave in one statement. An asset without a source
// file is identified by its name instead, and `place` is the path inside the file, such as
// "/cities/0/restaurants".
bool Fail(engine::ContentError& error, const engine::Asset& asset, std::string place, std::string message) {
  error.file = asset.SourceFile().empty() ? asset.Name() : asset.SourceFile();
  error.place = std::move(place);
  error.message = std::move(message);
  return false;
}

// Names and texts from content, cut when they are long.
std::string Quoted(const std::string& s) { return engine::JsonText::Quote(s); }

// Counted in 64 bits: the values are checked to be small only after the places are counted.
int64_t SumOf(const RestaurantSO& r, UpgradeEnum kind) {
  // Missing entries are skipped and negative values count as 0: values 2, -1 and 3 of the wanted
  // kind give 5. A restaurant without an upgrade list gives 0.
  int64_t sum = 0;
  if (const UpgradeSO* list = r.Upgrade())
    for (const auto& u : list->Upgrades())
      if (u && u->UpgradeEnum() == kind) sum += std::max(0, u->Value());
  return sum;
}

// Written so that NaN fails too.
bool NotNegative(double v) { return v >= 0.0 && std::isfinite(v); }

// "<who>: <field> is <value>; expected 0 or more (<why>)" for a price or a value below 0.
std::string NegativeMessage(const std::string& who, const char* field, double value, const char* why) {
  return who + ": " + field + " is " + NumberText::Float(static_cast<float>(value)) + "; expected 0 or more (" + why +
         ")";
}

std::string UpgradesName(const RestaurantSO& r) { return r.Upgrade() ? r.Upgrade()->Name() : "no upgrade list"; }

// The star tables a restaurant's dishes read: those its template's dish controllers name.
std::vector<const StarSO*> StarTablesOf(const RestaurantSO& r) {
  std::vector<const StarSO*> out;
  const engine::Template* tpl = r.Template();
  if (!tpl || !tpl->Root()) return out;
  std::vector<DishCtrl*> dishes;
  tpl->Root()->GetComponentsInChildren<DishCtrl>(dishes, true);
  // Dishes often share a table, so each table is kept once, in the order it is first met. An empty
  // result means that no dish names one, or that there is no template.
  for (const DishCtrl* d : dishes)
    if (d->StarSO() && std::find(out.begin(), out.end(), d->StarSO()) == out.end()) out.push_back(d->StarSO());
  return out;
}

// Places of a restaurant template, found as the restaurant controller finds them when it is built.
struct Places {
  int seats = 0;
  int counters = 0;
  int doors = 0;
  // These three are parent objects: their children are what gets counted, and null counts as
  // having none.
  const engine::SceneObject* cheff = nullptr;
  const engine::SceneObject* order = nullptr;
  const engine::SceneObject* paths = nullptr;
};

// For seats, counters, doors and rest places, a reference set on the controller wins and a search
// from the root is the fallback. This order must stay the same as the controller's own, or the
// rules would count different places from those the game uses.
Places PlacesOf(const engine::SceneObject& root, const RestaurantCtrl& rc) {
  Places p;
  const ListSeatPositionCtrl* seats = rc.ListSeatPositionCtrl();
  if (!seats) seats = root.GetComponentInChildren<ListSeatPositionCtrl>();
  if (seats) {
    std::vector<SeatPositionCtrl*> found;
    seats->Object()->GetComponentsInChildren<SeatPositionCtrl>(found, false);
    p.seats = static_cast<int>(found.size());
  }
  const ListFoodPositionCtrl* counters = rc.ListFoodPositionCtrl();
  if (!counters) counters = root.GetComponentInChildren<ListFoodPositionCtrl>();
  // Only direct children count as counters, while the seats above are gathered by a search through
  // the children.
  if (counters)
    for (size_t i = 0; i < counters->Object()->ChildCount(); ++i)
      if (counters->Object()->Child(i)->GetComponent<FoodPositionCtrl>()) ++p.counters;
  // A filled list decides by its own length. Otherwise the children of the named object count, and
  // without that object the number of doors stays 0.
  if (!rc.CustomerSpawnPosition().empty()) {
    p.doors = static_cast<int>(rc.CustomerSpawnPosition().size());
  } else if (const engine::SceneObject* doors = root.FindDirectChild("CustomerSpawnPosition")) {
    p.doors = static_cast<int>(doors->ChildCount());
  }
  p.cheff = rc.FreeCheffPosition() ? rc.FreeCheffPosition() : root.FindChild("FreeCheffPosition");
  p.order = rc.FreeOrderPosition() ? rc.FreeOrderPosition() : root.FindChild("FreeOrderPosition");
  p.paths = root.FindChild("CharPosition");
  return p;
}

int ChildrenOf(const engine::SceneObject* o) { return o ? static_cast<int>(o->ChildCount()) : 0; }

// One person is there from the start and the upgrades add the rest, each needing a place. Two
// upgrades adding 1 and 2 people make 3 hires, so 4 children under the parent pass and 3 fail. A
// missing parent has 0 places and therefore fails.
bool CheckRestPlaces(engine::ContentError& error, const RestaurantSO& r, const std::string& tplName,
                     const engine::SceneObject* parent, const char* parentName, UpgradeEnum kind, const char* who) {
  const int64_t hires = SumOf(r, kind);
  const int have = ChildrenOf(parent);
  if (have >= 1 + hires) return true;
  return Fail(error, r, "/template",
              "restaurant " + Quoted(r.Name()) + ": template " + Quoted(tplName) + " has " + std::to_string(have) +
                  " rest places under \"" + parentName + "\"; expected at least " + std::to_string(1 + hires) +
                  " (the first " + who + " and " + std::to_string(hires) + " hired by the " +
                  std::string(engine::EnumName(kind)) + " upgrades of " + UpgradesName(r) + ")");
}

}  // namespace

// The first argument is the label the rule is registered under. CheckGameScene and
// CheckFirstDishAffordable are not in this list; they are reached through CheckPlayable.
void ContentRules::Register() {
  engine::ContentLoader::RegisterValidator("cities have restaurants", ContentRules::CheckCities);
  engine::ContentLoader::RegisterValidator("restaurant menus", ContentRules::CheckRestaurantMenus);
  engine::ContentLoader::RegisterValidator("star tables", ContentRules::CheckStarTables);
  engine::ContentLoader::RegisterValidator("restaurant templates", ContentRules::CheckRestaurantTemplates);
  engine::ContentLoader::RegisterValidator("speech lines", ContentRules::CheckConversations);
  engine::ContentLoader::RegisterValidator("vault tutorial", ContentRules::CheckVaultTutorial);
  engine::ContentLoader::RegisterValidator("upgrade lists", ContentRules::CheckUpgradeLists);
  engine::ContentLoader::RegisterValidator("vault tables", ContentRules::CheckVaultTables);
  engine::ContentLoader::RegisterValidator("tutorial overlays", ContentRules::CheckTutorialOverlays);
  engine::ContentLoader::RegisterValidator("sprite sizes", ContentRules::CheckSpriteSizes);
}

// Judges only the city lists that exist: a database without any CitySO passes, since the loop has
// nothing to visit.
bool ContentRules::CheckCities(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const CitySO* list : assets.All<CitySO>()) {
    if (list->Cities().empty())
      return Fail(error, *list, "/cities",
                  "the city list " + Quoted(list->Name()) + " has no city; expected at least one");
    for (size_t i = 0; i < list->Cities().size(); ++i) {
      const City& city = list->Cities()[i];
      const std::string place = "/cities/" + std::to_string(i) + "/restaurants";
      if (city.Restaurants().empty())
        return Fail(error, *list, place,
                    "city " + Quoted(city.CityName()) + " has no restaurant; expected at least one to play in");
      // An empty slot in the list is an error of its own, reported with its index: the third slot
      // of the first city is "/cities/0/restaurants/2".
      for (size_t j = 0; j < city.Restaurants().size(); ++j)
        if (!city.Restaurants()[j])
          return Fail(error, *list, place + "/" + std::to_string(j),
                      "city " + Quoted(city.CityName()) + ": entry " + std::to_string(j) +
                          " names no restaurant; expected the name of a RestaurantSO");
    }
  }
  return true;
}

bool ContentRules::CheckRestaurantMenus(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const RestaurantSO* r : assets.All<RestaurantSO>()) {
    const std::string who = "restaurant " + Quoted(r->Name());
    // Levels count from 0, so with a dishMaxLevel of 1 a dish is at its maximum from the start,
    // and 0 would leave no valid level.
    if (r->DishMaxLevel() < 1)
      return Fail(error, *r, "/dishMaxLevel",
                  who + " has dishMaxLevel " + std::to_string(r->DishMaxLevel()) +
                      "; expected at least 1 (a dish is at its maximum at level dishMaxLevel - 1)");
    const std::vector<Dish>& dishes = r->Dishes();
    if (dishes.empty())
      return Fail(error, *r, "/dishes", who + " has no dish; expected at least one (nothing else earns gold)");
    // A price of 0 is accepted; negative, infinite and NaN prices are refused.
    if (!NotNegative(r->RenovatePrice()))
      return Fail(error, *r, "/renovatePrice",
                  NegativeMessage(who, "renovatePrice", r->RenovatePrice(), "the gold needed to renovate into it"));
    for (size_t i = 0; i < dishes.size(); ++i) {
      const std::string dish =
          who + ": dish " + std::to_string(i) + " (" + std::string(engine::EnumName(dishes[i].DishType())) + ")";
      const std::string place = "/dishes/" + std::to_string(i);
      // The names serve both the message and the error's path, as in "/dishes/2/price", so they
      // have to match the keys used in the content.
      const std::pair<const char*, double> prices[] = {{"unlockPrice", dishes[i].UnlockPrice()},
                                                       {"price", dishes[i].Price()},
                                                       {"upgradePrice", dishes[i].UpgradePrice()}};
      for (const auto& [field, value] : prices)
        if (!NotNegative(value))
          return Fail(error, *r, place + "/" + field, NegativeMessage(dish, field, value, "an amount of gold"));
      // Written so that NaN fails too.
      if (!(dishes[i].CookingTime() > 0.0f))
        return Fail(error, *r, "/dishes/" + std::to_string(i) + "/cookingTime",
                    who + ": dish " + std::to_string(i) + " (" + std::string(engine::EnumName(dishes[i].DishType())) +
                        ") cooks in " + NumberText::Float(dishes[i].CookingTime()) +
                        " s; expected more than 0 seconds (the menu's gold per minute divides by it)");
    }
    // Compares each dish with those before it, so the later one of a pair gets the blame: for
    // kinds A, B, A the error is at "/dishes/2/dishType" and names dishes 0 and 2.
    for (size_t i = 0; i < dishes.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (dishes[j].DishType() == dishes[i].DishType())
          return Fail(error, *r, "/dishes/" + std::to_string(i) + "/dishType",
                      who + " lists " + std::string(engine::EnumName(dishes[i].DishType())) + " twice (dishes " +
                          std::to_string(j) + " and " + std::to_string(i) +
                          "); expected each dish kind at most once, since a dish's saved level belongs to its kind");
  }
  return true;
}

// Works in two passes whose order matters. The first proves each table filled and strictly
// ascending, so the second may take the last threshold as the highest one when it compares tables
// with restaurants.
bool ContentRules::CheckStarTables(const engine::AssetDatabase& assets, engine::ContentError& error) {
  const std::vector<StarSO*> tables = assets.All<StarSO>();
  for (const StarSO* t : tables) {
    const std::vector<int>& levels = t->LevelStar();
    const std::string who = "star table " + Quoted(t->Name());
    if (levels.empty()) return Fail(error, *t, "/levelStar", who + " has no threshold; expected at least one");
    // A first threshold of 1 would make the progress bar's divisor 0.
    if (levels[0] < 2)
      return Fail(error, *t, "/levelStar/0",
                  who + " starts at " + std::to_string(levels[0]) +
                      "; expected the first threshold at 2 or more (the progress bar divides by it minus 1)");
    // Equal neighbours fail as well: 10, 25, 25 is reported at index 2.
    for (size_t i = 1; i < levels.size(); ++i)
      if (levels[i] <= levels[i - 1])
        return Fail(error, *t, "/levelStar/" + std::to_string(i),
                    who + ": threshold " + std::to_string(levels[i]) + " follows " + std::to_string(levels[i - 1]) +
                        "; expected strictly ascending thresholds");
  }
  for (const RestaurantSO* r : assets.All<RestaurantSO>()) {
    std::vector<const StarSO*> used = StarTablesOf(*r);
    // When the template's dishes name no table, it is unknown which one applies, so the restaurant
    // has to fit all of them.
    if (used.empty()) used.assign(tables.begin(), tables.end());
    for (const StarSO* t : used) {
      const int last = t->LevelStar().empty() ? 0 : t->LevelStar().back();
      // Equality passes: with a dishMaxLevel of 100, a table ending at 100 is enough and one
      // ending at 75 would stop the dish early.
      if (last < r->DishMaxLevel())
        return Fail(error, *r, "/dishMaxLevel",
                    "restaurant " + Quoted(r->Name()) + " has dishMaxLevel " + std::to_string(r->DishMaxLevel()) +
                        " but the star table " + Quoted(t->Name()) + " ends at " + std::to_string(last) +
                        "; expected its last threshold at least the maximum level (the dish panel stops a dish "
                        "at the last threshold)");
    }
  }
  return true;
}

// The checks build on each other: template, root and controller must be established before the
// places can be counted. The counts are then held against what the restaurant's own upgrades can
// add, so a change to an upgrade list can make an unchanged template fail.
bool ContentRules::CheckRestaurantTemplates(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const RestaurantSO* r : assets.All<RestaurantSO>()) {
    const std::string who = "restaurant " + Quoted(r->Name());
    const engine::Template* tpl = r->Template();
    if (!tpl || !tpl->Root())
      return Fail(error, *r, "/template",
                  who + " has no template; expected the name of a template whose root has a RestaurantCtrl naming " +
                      Quoted(r->Name()));
    const engine::SceneObject& root = *tpl->Root();
    const RestaurantCtrl* rc = root.GetComponent<RestaurantCtrl>();
    if (!rc)
      return Fail(error, *r, "/template",
                  who + ": the root of template " + Quoted(tpl->Name()) +
                      " has no RestaurantCtrl; expected one naming " + Quoted(r->Name()));
    // The link must hold in both directions: the restaurant names the template, and the template's
    // controller must name this same asset. This catches a template copied from another restaurant
    // whose controller still names the old one.
    if (rc->RestaurantSO() != r)
      return Fail(error, *r, "/template",
                  who + ": the RestaurantCtrl of template " + Quoted(tpl->Name()) + " names " +
                      (rc->RestaurantSO() ? Quoted(rc->RestaurantSO()->Name()) : std::string("no restaurant")) +
                      "; expected " + Quoted(r->Name()));

    const Places p = PlacesOf(root, *rc);
    const int64_t customers = SumOf(*r, UpgradeEnum::CUSTOMER);
    // Each customer needs a seat, counting the one who comes without any upgrade: CUSTOMER
    // upgrades adding 3 in total require 4 seats.
    if (p.seats < 1 + customers)
      return Fail(error, *r, "/template",
                  who + ": template " + Quoted(tpl->Name()) + " has " + std::to_string(p.seats) +
                      " seats; expected at least " + std::to_string(1 + customers) + " (the first customer and " +
                      std::to_string(customers) + " added by the CUSTOMER upgrades of " + UpgradesName(*r) + ")");
    // With one kind of staff, everyone rests under "FreeCheffPosition" and is hired by STAFF
    // upgrades. Otherwise that parent belongs to the chefs and CHEF upgrades, and STAFF upgrades
    // hire the order takers, who have a parent of their own.
    if (r->StaffType() == StaffType::ONE) {
      if (!CheckRestPlaces(error, *r, tpl->Name(), p.cheff, "FreeCheffPosition", UpgradeEnum::STAFF, "staff member"))
        return false;
    } else {
      // The || stops at the first failing check, so the second cannot overwrite the error already
      // filled in.
      if (!CheckRestPlaces(error, *r, tpl->Name(), p.cheff, "FreeCheffPosition", UpgradeEnum::CHEF, "chef") ||
          !CheckRestPlaces(error, *r, tpl->Name(), p.order, "FreeOrderPosition", UpgradeEnum::STAFF, "order taker"))
        return false;
      // Asked only when cooking and serving are split between two kinds of staff.
      if (p.counters < 1)
        return Fail(error, *r, "/template",
                    who + " has chefs and order takers but template " + Quoted(tpl->Name()) +
                        " has no food counter; expected at least one FoodPositionCtrl under its ListFoodPositionCtrl");
    }
    if (p.doors < 1)
      return Fail(error, *r, "/template",
                  who + ": template " + Quoted(tpl->Name()) +
                      " has no door; expected at least one child of its direct child \"CustomerSpawnPosition\"");
    // Passer-by paths are optional: without a "CharPosition" object the loop does not run. A path
    // that does exist needs two children, one for each end.
    for (size_t i = 0; p.paths && i < p.paths->ChildCount(); ++i) {
      const engine::SceneObject* path = p.paths->Child(i);
      if (path->ChildCount() < 2)
        return Fail(error, *r, "/template",
                    who + ": passer-by path " + Quoted(path->Name()) + " of template " + Quoted(tpl->Name()) + " has " +
                        std::to_string(path->ChildCount()) + " end point(s); expected at least 2");
    }
  }
  return true;
}

// An asset without entries passes; what fails is an entry that exists for a type but holds no line
// to say.
bool ContentRules::CheckConversations(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const ConversationSO* c : assets.All<ConversationSO>())
    for (size_t i = 0; i < c->Conversations().size(); ++i)
      if (c->Conversations()[i].Conversations().empty())
        return Fail(error, *c, "/conversations/" + std::to_string(i) + "/conversations",
                    "speech lines " + Quoted(c->Name()) + ": entry " + std::to_string(i) + " (" +
                        std::string(engine::EnumName(c->Conversations()[i].Type())) +
                        ") has no line; expected at least one");
  return true;
}

bool ContentRules::CheckVaultTutorial(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const engine::Template* tpl : assets.All<engine::Template>()) {
    // Templates without a manager on their root, or whose manager names no tip jar, have nothing
    // to check here. A missing tip jar is reported by CheckTutorialOverlays when the vault overlay
    // is set.
    const TutorialManager* manager = tpl->Root() ? tpl->Root()->GetComponent<TutorialManager>() : nullptr;
    const VaultSO* item = manager ? manager->TipJar() : nullptr;
    if (!item) continue;
    // The tutorial's steps cover every other control until the item is unlocked and then upgraded, and a
    // player reaching the second restaurant may hold no gem: a price there would lock the game.
    const auto& levels = item->Vaults();
    const std::string who =
        "vault item " + Quoted(item->Name()) + " (the tip jar of the vault tutorial in " + Quoted(tpl->Name()) + ")";
    // This has to come before the loop below, which reads entries 1 and 2 without a further size
    // check. Entry 0 is the locked state, entry 1 the price of unlocking and entry 2 that of the
    // first upgrade.
    if (levels.size() < 3)
      return Fail(error, *item, "/vaults",
                  who + " has " + std::to_string(levels.size()) +
                      " level entries; expected at least 3, as the tutorial unlocks it and then upgrades it");
    for (size_t i : {size_t{1}, size_t{2}})
      if (levels[i].PriceUpgrade() != 0.0f)
        return Fail(error, *item, "/vaults/" + std::to_string(i) + "/priceUpgrade",
                    who + ": " + (i == 1 ? "unlocking" : "the first upgrade") + " costs " +
                        NumberText::Float(levels[i].PriceUpgrade()) +
                        " gems; expected 0, as a player in the tutorial may hold no gem and every other control "
                        "is covered");
  }
  return true;
}

bool ContentRules::CheckUpgradeLists(const engine::AssetDatabase& assets, engine::ContentError& error) {
  // A restaurant without upgrades, or with an empty list, is allowed: the upgrade controller plays it
  // as a list with nothing left to buy, so it can still be renovated.
  for (const UpgradeSO* list : assets.All<UpgradeSO>()) {
    const auto& upgrades = list->Upgrades();
    for (size_t i = 0; i < upgrades.size(); ++i) {
      const std::string place = "/upgrades/" + std::to_string(i);
      const std::string who = "upgrade " + std::to_string(i) + " of " + Quoted(list->Name());
      // Empty slots are tolerated, just as SumOf skips them.
      if (!upgrades[i]) continue;
      const Upgrade& u = *upgrades[i];
      if (!NotNegative(u.Price()))
        return Fail(error, *list, place + "/price", NegativeMessage(who, "price", u.Price(), "an amount of gold"));
      const UpgradeEnum kind = u.UpgradeEnum();
      const std::string kindName(engine::EnumName(kind));
      // SumOf counts a negative number of people as 0, so the template rule would not reveal the
      // mistake; it is reported here. A value of 0 passes and adds nobody.
      if ((kind == UpgradeEnum::CHEF || kind == UpgradeEnum::STAFF || kind == UpgradeEnum::CUSTOMER) && u.Value() < 0)
        return Fail(error, *list, place + "/value",
                    who + " (" + kindName + ") adds " + std::to_string(u.Value()) +
                        "; expected 0 or more (the number of people it adds)");
      // These values are factors, so 1 leaves the profit unchanged and is the smallest one
      // allowed.
      if ((kind == UpgradeEnum::MULTI_PROFIT || kind == UpgradeEnum::MULTI_ALL_PROFIT) && u.Value() < 1)
        return Fail(error, *list, place + "/value",
                    who + " (" + kindName + ") multiplies the profit by " + std::to_string(u.Value()) +
                        "; expected a factor of 1 or more (0 would stop the gold)");
    }
  }
  return true;
}

// Covers each vault item, where 0 is acceptable for both fields and an empty table passes.
// CheckVaultTutorial asks more of the tip jar: at least three entries, with the first two
// purchases free.
bool ContentRules::CheckVaultTables(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const VaultSO* item : assets.All<VaultSO>()) {
    const std::string who = "vault item " + Quoted(item->Name());
    const auto& levels = item->Vaults();
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string place = "/vaults/" + std::to_string(i);
      const std::string entry = who + ": level entry " + std::to_string(i);
      if (!NotNegative(levels[i].PriceUpgrade()))
        return Fail(error, *item, place + "/priceUpgrade",
                    NegativeMessage(entry, "priceUpgrade", levels[i].PriceUpgrade(), "an amount of gems"));
      if (!NotNegative(levels[i].Value()))
        return Fail(error, *item, place + "/value",
                    NegativeMessage(entry, "value", levels[i].Value(), "a chance, a factor or an amount"));
    }
  }
  return true;
}

bool ContentRules::CheckTutorialOverlays(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const engine::Template* tpl : assets.All<engine::Template>()) {
    const TutorialManager* manager = tpl->Root() ? tpl->Root()->GetComponent<TutorialManager>() : nullptr;
    if (!manager) continue;
    // Finds the manager's position among the root's components for the error path. The loop has no
    // bound of its own and ends because GetComponent just found the manager on this same root. As
    // third component with a bad vault overlay it gives "/components/2/tutorialVault".
    size_t slot = 0;
    while (tpl->Root()->ComponentAt(slot) != manager) ++slot;
    const std::string at = "/components/" + std::to_string(slot) + "/";
    const std::pair<const char*, const engine::Template*> overlays[] = {{"tutorialUpgrade", manager->TutorialUpgrade()},
                                                                        {"tutorialVault", manager->TutorialVault()}};
    for (const auto& [field, overlay] : overlays) {
      // No overlay: that tutorial never starts, which the game allows.
      if (!overlay) continue;
      const std::string who =
          "the " + std::string(field) + " overlay " + Quoted(overlay->Name()) + " of " + Quoted(tpl->Name());
      const engine::SceneObject* root = overlay->Root();
      const TutorialCtrl* ctrl = root ? root->GetComponent<TutorialCtrl>() : nullptr;
      if (!ctrl)
        return Fail(error, *tpl, at + field,
                    who +
                        " has no TutorialCtrl on its root; expected one (without it the tutorial could not "
                        "advance or end)");
      // A filled tutorials list defines the steps; without one, the children of the overlay's root
      // do. An overlay with 4 children and an empty list therefore has 4 steps.
      const size_t steps = ctrl->Tutorials().empty() ? root->ChildCount() : ctrl->Tutorials().size();
      if (steps == 0)
        return Fail(error, *tpl, at + field,
                    who + " has no step; expected at least one step object (its children, or its tutorials list)");
      // Only the vault overlay is held to a fixed root name, because the tutorial code recognises
      // it by that name. Renaming the object in content would otherwise quietly lose the second
      // step's behaviour.
      if (overlay == manager->TutorialVault() && root->Name() != TutorialManager::kVaultTutorialName)
        return Fail(error, *tpl, at + field,
                    who + " is named " + Quoted(root->Name()) + "; expected \"" +
                        std::string(TutorialManager::kVaultTutorialName) +
                        "\" (the name that makes its second step open the tip jar's detail)");
    }
    // Without a vault overlay a missing tip jar does no harm, so it is demanded only when the
    // overlay is set.
    if (manager->TutorialVault() && !manager->TipJar())
      return Fail(error, *tpl, at + "tipJar",
                  "the vault tutorial of " + Quoted(tpl->Name()) +
                      " has no tip jar; expected the VaultSO its second step shows");
  }
  return true;
}

bool ContentRules::CheckSpriteSizes(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const engine::Sprite* sprite : assets.All<engine::Sprite>()) {
    const engine::Vec2 size = sprite->PixelSize();
    const engine::Vec2 pivot = sprite->Pivot();
    // All conditions must hold for both sides, and the upper limit is inclusive: 0 x 64 fails,
    // while a side of exactly kLargestSprite passes.
    const bool sized = std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f &&
                       size.x <= kLargestSprite && size.y <= kLargestSprite;
    if (!sized)
      return Fail(error, *sprite, "<svg>",
                  "sprite " + Quoted(sprite->Name()) + " is " + NumberText::Float(size.x) + " x " +
                      NumberText::Float(size.y) +
                      " px; expected a width and a height that are numbers above 0 and "
                      "at most " +
                      std::to_string(static_cast<int>(kLargestSprite)) + " px");
    // Only the numbers themselves are checked; a finite pivot outside the sprite's area is
    // accepted.
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y))
      return Fail(error, *sprite, "<svg>/data-pivot",
                  "sprite " + Quoted(sprite->Name()) + " has a pivot that is not a number; expected two numbers");
  }
  return true;
}

bool ContentRules::CheckFirstDishAffordable(const engine::AssetDatabase& assets, engine::ContentError& error) {
  // A renovated restaurant starts with the start-gold vault item's value (slot 10 of the vault
  // controller), at least its locked entry's; without one, with the gold of a fresh game.
  double renovatedGold = Constant::GOLD_DEFAULT;
  // Looks through all templates for vault controllers and takes the value of entry 0 in slot 10,
  // the least a player can have there. If several controllers qualify, the last one found decides;
  // the size and null checks leave the default in place when the slot is absent or empty.
  for (const engine::Template* tpl : assets.All<engine::Template>()) {
    if (!tpl->Root()) continue;
    std::vector<VaultCtrl*> found;
    tpl->Root()->GetComponentsInChildren<VaultCtrl>(found, true);
    for (const VaultCtrl* v : found)
      if (v->Vaults().size() > 10 && v->Vaults()[10] && !v->Vaults()[10]->Vaults().empty())
        renovatedGold = v->Vaults()[10]->Vaults()[0].Value();
  }
  for (const CitySO* list : assets.All<CitySO>()) {
    for (size_t c = 0; c < list->Cities().size(); ++c) {
      const auto& restaurants = list->Cities()[c].Restaurants();
      for (size_t i = 0; i < restaurants.size(); ++i) {
        const RestaurantSO* r = restaurants[i];
        // Missing restaurants and empty menus are skipped, since CheckCities and
        // CheckRestaurantMenus report them, and the next lines read the first dish.
        if (!r || r->Dishes().empty()) continue;
        // Only the first restaurant of a list's first city is entered with a fresh game's gold;
        // the others are reached by renovating.
        const bool first = c == 0 && i == 0;
        const double gold = first ? static_cast<double>(Constant::GOLD_DEFAULT) : renovatedGold;
        double cheapest = r->Dishes()[0].UnlockPrice();
        // One affordable dish is enough, as it earns the gold for the rest. With 30 gold, unlock
        // prices of 50, 20 and 80 pass because of the 20, and a price of exactly 30 would pass
        // too.
        for (const Dish& d : r->Dishes()) cheapest = std::min(cheapest, d.UnlockPrice());
        if (cheapest <= gold) continue;
        // Every dish starts locked, and only dishes earn gold: nothing could ever be bought.
        return Fail(error, *r, "/dishes",
                    "restaurant " + Quoted(r->Name()) + ": its cheapest dish unlocks for " +
                        NumberText::Float(static_cast<float>(cheapest)) + " gold; expected at most the " +
                        NumberText::Float(static_cast<float>(gold)) + " gold a player arrives with (" +
                        (first ? "a fresh game" : "the start gold after a renovation") +
                        "), as only an unlocked dish earns gold");
      }
    }
  }
  return true;
}

namespace {
// A scene can have several root objects, so each is searched in turn until one of them holds the
// component.
template <class T>
bool SceneHas(const engine::Template& scene) {
  for (const engine::SceneObject* root : scene.Roots())
    if (root->GetComponentInChildren<T>(true)) return true;
  return false;
}
}  // namespace

bool ContentRules::CheckGameScene(const engine::AssetDatabase& assets, engine::ContentError& error) {
  const engine::Template* scene = assets.Find<engine::Template>(kGameScene);
  if (!scene) return true;  // the host says so when it starts
  // One required component; `why` completes the sentence "expected one, as ..." in the message, so
  // it is worded to follow on from that.
  struct Need {
    const char* component;
    bool present;
    const char* why;
  };
  // The presence of all six is worked out while the table is built, and the loop then reports the
  // first missing one in this order. A component added here needs its name, its type and its
  // reason.
  const Need needs[] = {
      {"GameManager", SceneHas<GameManager>(*scene), "it builds the restaurant"},
      {"PopupManager", SceneHas<PopupManager>(*scene), "it shows every screen"},
      {"UILoading", SceneHas<UILoading>(*scene), "its tap to play lets the customers in"},
      {"TouchCameraCtrl", SceneHas<TouchCameraCtrl>(*scene), "it turns a tap on a dish into its panel"},
      {"UIUnlock", SceneHas<UIUnlock>(*scene), "a dish is unlocked on it"},
      {"UIDishInfo", SceneHas<UIDishInfo>(*scene), "a dish is levelled up on it"},
  };
  for (const Need& n : needs)
    if (!n.present)
      return Fail(error, *scene, "/objects",
                  "the game scene " + Quoted(scene->Name()) + " has no " + n.component +
                      " (in its objects or the templates they copy); expected one, as " + n.why);
  return true;
}

// The scene is checked first, and && skips the dish rule when it fails, so the error describes the
// first problem found.
bool ContentRules::CheckPlayable(const engine::AssetDatabase& assets, engine::ContentError& error) {
  return CheckGameScene(assets, error) && CheckFirstDishAffordable(assets, error);
}
