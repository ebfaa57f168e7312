#include "tools/screenshots/ShotCatalog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/SeatPositionCtrl.h"
#include "game/core/TipCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/RestaurantSO.h"
#include "game/data/SaveCode.h"
#include "game/data/VaultSO.h"
#include "game/presentation/GuideHint.h"
#include "game/presentation/UILoading.h"
#include "game/ui/VaultItem.h"
#include "tools/screenshots/ShotSteps.h"

namespace {
// Game seconds a step may take before the run gives up: the bar fills in 3 s; customers come one a
// second, order for 2 s and are cooked for a few seconds, so a restaurant is lively well within this.
constexpr double kTapWait = 20.0;
constexpr double kLivelyWait = 120.0;
constexpr double kPopupWait = 10.0;
// A popup's show clip is over well within this.
constexpr double kSettle = 1.0;

const std::vector<ShotState> kStates = {
    {"loading", "01-loading.png", "the loading screen, its bar filling"},
    {"restaurant", "02-restaurant.png", "the first restaurant running with customers and staff"},
    {"upgrades", "03-upgrades.png", "the upgrade screen of the first restaurant"},
    {"dish-panel", "04-dish-panel.png", "the dish panel of the first restaurant's first dish"},
    {"vault", "05-vault.png", "the vault in the second restaurant, some items unlocked"},
    {"renovation", "06-renovation.png", "the renovation screen of a finished first restaurant"},
    {"two-kind", "07-two-kind-restaurant.png", "a restaurant with chefs and order takers"},
    {"settings", "08-settings.png", "the settings with the backup, export and import entries"},
    {"backups", "09-backups.png", "the list of backups (the one taken at launch)"},
    {"import", "10-import.png", "the question before an imported save code replaces the game"},
    {"import-refused", "11-import-refused.png", "a damaged save code explained"},
    {"vault-toast", "12-vault-not-enough-gem.png",
     "the vault with no gems: the unlock pressed, its toast and ripple on top"},
    {"dish-star", "13-dish-star.png", "the dish panel as a star level is bought: the star effect on top"},
    {"shop", "14-shop.png", "the shop with gems for one pack: the others in the cannot-afford look"},
    {"export", "15-export.png", "the save code copied to the clipboard"},
    {"imported", "17-imported.png", "the game started again on an imported save code (the Diner)"},
    {"backup-offer", "16-backup-offer.png", "the newest backup offered at launch (with --use-save on a damaged save)"},
    {"dish-bulk", "18-dish-bulk.png", "the dish panel buying x10: the levels the gold covers and their total"},
    {"statistics", "19-statistics.png", "the statistics screen, opened from the settings"},
    {"credits", "20-credits.png", "the credits, opened from the settings"},
    {"shop-gift-taken", "21-shop-gift-taken.png", "the shop after today's gift: the time to the next one"},
    {"busy", "31-busy.png", "the first restaurant full: four or more customers, their bubbles, tips and plates"},
    {"guide-play", "22-guide-play.png", "a new game: the pointer on tap to play"},
    {"guide-open", "23-guide-open.png", "a new game: the pointer on the opening popup's button"},
    {"guide-dish", "24-guide-dish.png", "a new game: the pointer on the first dish's arrow"},
    {"guide-unlock", "25-guide-unlock.png", "a new game: the first dish's panel, the pointer on its button"},
    {"guide-level", "26-guide-level.png", "a new game: the first level-up, the pointer on the panel's button"},
    {"locked-dish", "27-locked-dish.png", "a locked dish tapped without the gold: what unlocks it"},
    {"locked-vault", "28-locked-vault.png", "a locked vault tile tapped: what unlocks it"},
    {"locked-map", "29-locked-map.png", "a map restaurant not reached, tapped: what reaches it"},
    {"leave", "30-leave.png", "back on the home screen: the question before leaving"},
};

// The first restaurant a while into the game: three dishes unlocked (the fourth shows its lock), the
// first upgrades bought, gold for some of the rest.
SaveRecipe FirstRestaurant() {
  SaveRecipe r;
  r.dishLevels = {7, 4, 1};
  r.upgradesBought = 8;
  r.gold = 7500.0;
  return r;
}

// The first restaurant (of any city) whose staff splits into chefs and order takers, from the fourth
// restaurant of the first city on when the city has one there (the first ones are shown elsewhere).
bool TwoKindRestaurant(const engine::AssetDatabase& assets, int& city, int& restaurant) {
  const CitySO* cities = assets.Find<CitySO>("Cities");
  if (!cities) return false;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t c = 0; c < cities->Cities().size(); ++c) {
      const auto& list = cities->Cities()[c].Restaurants();
      for (size_t i = pass == 0 && c == 0 ? 3 : 0; i < list.size(); ++i)
        if (list[i] && list[i]->StaffType() == StaffType::TWO) {
          city = static_cast<int>(c);
          restaurant = static_cast<int>(i);
          return true;
        }
    }
  return false;
}

// The camera height that puts the lowest seat of the dining room this share of the screen above the
// bottom edge, clear of the entry buttons and with its chair in view: every table stays in the still
// and the rest of the screen goes to the kitchen. The camera's own range may stop the drag short.
constexpr float kLowestSeatShare = 0.2f;

float KitchenInView() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Scene* scene = engine::Scene::Current();
  if (!camera || !scene) return 0.0f;
  std::vector<SeatPositionCtrl*> seats;
  scene->FindObjectsOfType<SeatPositionCtrl>(seats);
  float lowest = std::numeric_limits<float>::infinity();
  for (const SeatPositionCtrl* seat : seats)
    if (seat->Object()->ActiveInScene()) lowest = std::min(lowest, seat->Object()->Position().y);
  if (!std::isfinite(lowest)) return camera->Object()->Position().y;
  return lowest + (0.5f - kLowestSeatShare) * 2.0f * camera->OrthographicSize();
}
}  // namespace

const std::vector<ShotState>& ShotCatalog::States() { return kStates; }

const ShotState* ShotCatalog::Find(const std::string& name) {
  for (const ShotState& s : kStates)
    if (s.name == name) return &s;
  return nullptr;
}

bool ShotCatalog::Recipe(const std::string& state, const engine::AssetDatabase& assets, SaveRecipe& recipe,
                         std::string& error) {
  if (state == "loading" || state == "restaurant" || state == "upgrades" || state == "dish-panel" ||
      state == "settings" || state == "backups" || state == "import" || state == "import-refused" ||
      state == "export" || state == "backup-offer" || state == "imported" || state == "statistics" ||
      state == "credits") {
    recipe = FirstRestaurant();
    recipe.statistics = state == "statistics";
    return true;
  }
  if (state.rfind("guide-", 0) == 0) {
    recipe = SaveRecipe{};
    recipe.newGame = true;
    return true;
  }
  if (state == "busy") {
    // Every dish and most upgrades: a full room, orders and tips on every table.
    recipe = SaveRecipe{};
    recipe.restaurant = 1;  // tips come with the vault's tip jar, from the second restaurant on
    recipe.dishLevels = {14, 10, 6};
    recipe.upgradesBought = 8;
    recipe.gold = 30000.0;
    recipe.vaultLevels = {{"TipJar", 6}};
    return true;
  }
  if (state == "locked-dish" || state == "leave") {
    recipe = FirstRestaurant();
    recipe.gold = 50.0;
    return true;
  }
  if (state == "locked-map") {
    recipe = FirstRestaurant();
    recipe.gems = 40.0;
    return true;
  }
  if (state == "dish-star" || state == "dish-bulk") {
    // The second restaurant (the first one's dishes end below the first star), its first dish one
    // level short of that star (shown level 10), gold for it; for x10 (past the star) gold for only
    // part of the ten.
    recipe = SaveRecipe{};
    recipe.restaurant = 1;
    recipe.dishLevels = {8, 6, 2};
    recipe.upgradesBought = 5;
    recipe.gold = state == "dish-bulk" ? 12000.0 : 1e6;
    return true;
  }
  if (state == "vault" || state == "vault-toast" || state == "shop" || state == "shop-gift-taken" ||
      state == "locked-vault") {
    // The vault and shop entries show from the second restaurant on; a few items bought with gems, gems
    // for more.
    recipe = SaveRecipe{};
    recipe.restaurant = 1;
    recipe.dishLevels = {12, 6, 2};
    recipe.upgradesBought = 5;
    recipe.gold = 15000.0;
    recipe.gems = 180.0;
    // Items unlock one by one in the vault's own order (VaultCtrl in the game scene), so the unlocked
    // ones are always its first few; skipping one would show a lock between unlocked tiles.
    recipe.vaultLevels = {
        {"TipJar", 3}, {"BoostMultiplier", 2}, {"InvestorGem", 1}, {"OfflineTime", 1}, {"OrderSpeed", 1}};
    if (state == "vault-toast") recipe.gems = 0.0;
    if (state == "shop") recipe.gems = 35.0;  // the first pack only
    recipe.giftTaken = state == "shop-gift-taken";
    if (state == "locked-vault") recipe.vaultLevels.resize(2);  // more tiles locked
    return true;
  }
  if (state == "renovation") {
    // Everything of the first restaurant bought and the gold past the next one's price: the screen
    // offers the renovation.
    recipe = SaveRecipe{};
    recipe.everyDishTop = true;
    recipe.upgradesBought = SaveRecipe::kAll;
    recipe.goldOverRenovation = 1.25;
    return true;
  }
  if (state == "two-kind") {
    recipe = SaveRecipe{};
    if (!TwoKindRestaurant(assets, recipe.city, recipe.restaurant)) {
      error = "data/Cities.json: expected a restaurant whose staffType is TWO";
      return false;
    }
    recipe.dishLevels = {20, 12, 6};
    recipe.upgradesBought = 10;
    recipe.gold = 3.5e7;
    recipe.gems = 40.0;
    return true;
  }
  error = "--state: \"" + state + "\" is not a state (see --list)";
  return false;
}

void ShotCatalog::AddPlay(Director& d) {
  d.Add("tap to play", kTapWait, ShotSteps::TapUi(ShotSteps::Named("TapToPlayButton")));
  d.Add("the restaurant with nothing over it", kPopupWait, ShotSteps::WaitClear(0.5));
}

void ShotCatalog::AddSteps(const std::string& state, const std::string& pngPath, Director& d) {
  using S = ShotSteps;
  if (state == "loading") {
    // The bar two thirds of the way: the screen as a player waits on it.
    d.Add("the loading bar two thirds full", kTapWait, S::WaitUntil([](Director& dd) {
            const UILoading* loading = dd.Scene().FindObjectOfType<UILoading>();
            const engine::Image* fill = loading ? loading->Fill() : nullptr;
            dd.Note(fill ? "the bar is filling" : "no loading bar");
            return fill && fill->FillAmount() >= 2.0f / 3.0f;
          }));
    d.Add("capture " + pngPath, 1.0, S::Capture(pngPath));
    return;
  }
  if (state == "backup-offer") {
    d.Add("tap to play", kTapWait, S::TapUi(S::Named("TapToPlayButton")));
    d.Add("the offer", kPopupWait, S::WaitPopup(PopupName::SAVE_CONFIRM, kSettle));
    d.Add("capture " + pngPath, 1.0, S::Capture(pngPath));
    return;
  }
  if (state.rfind("guide-", 0) == 0) {
    // A new player led only by the pointer: each step taps where it points.
    d.Add("the pointer on tap to play", kTapWait, S::WaitUntil([](Director&) {
            const GuideHint* hint = GuideHint::Instance();
            return hint && hint->Step() == GuideStep::TAP_TO_PLAY;
          }));
    if (state != "guide-play") {
      d.Add("tap where it points (tap to play)", kTapWait, S::TapHint(GuideStep::TAP_TO_PLAY));
      d.Add("the opening popup", kPopupWait, S::WaitPopup(PopupName::OPEN, kSettle));
    }
    if (state != "guide-play" && state != "guide-open") {
      d.Add("tap where it points (open)", kTapWait, S::TapHint(GuideStep::OPEN));
      d.Add("the pointer on the dish", kLivelyWait, S::WaitUntil([](Director&) {
              const GuideHint* hint = GuideHint::Instance();
              return hint && hint->Step() == GuideStep::DISH;
            }));
    }
    if (state == "guide-unlock" || state == "guide-level") {
      d.Add("tap where it points (the dish)", kTapWait, S::TapHint(GuideStep::DISH));
      d.Add("the panel settles", kPopupWait, S::Hold(0.6));
    }
    if (state == "guide-level") {
      d.Add("tap where it points (unlock)", kTapWait, S::TapHint(GuideStep::UNLOCK));
      d.Add("the pointer on the dish again", kLivelyWait * 2, S::WaitUntil([](Director&) {
              const GuideHint* hint = GuideHint::Instance();
              return hint && hint->Step() == GuideStep::DISH;
            }));
      d.Add("tap where it points (the dish)", kTapWait, S::TapHint(GuideStep::DISH));
      d.Add("the panel settles", kPopupWait, S::Hold(0.6));
    }
    d.Add("the pointer bobs down", kPopupWait, S::Hold(0.35));
    d.Add("capture " + pngPath, 1.0, S::Capture(pngPath));
    return;
  }
  AddPlay(d);
  if (state == "busy") {
    // Four seated customers or more, a tip left on a table, and bubbles up; none cut by an edge.
    d.Add("a full restaurant", kLivelyWait * 2, S::WaitUntil([](Director& dd) {
            const LivelyCount c = Liveliness::Count(dd.Scene());
            std::vector<TipCtrl*> tips;
            dd.Scene().FindObjectsOfType<TipCtrl>(tips);
            const int piles = static_cast<int>(tips.size());
            dd.Note(c.ToString() + ", tip piles " + std::to_string(piles));
            return c.seated >= 4 && c.bubbles >= 3 && piles >= 1 && c.cutBubbles == 0;
          }));
  }
  if (state == "locked-dish") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the locked dish", kTapWait, S::TapWorld(S::DishSpot(3)));
    d.Add("the toast", kPopupWait, S::Hold(0.3));
  } else if (state == "locked-vault") {
    d.Add("tap the vault entry", kTapWait, S::TapUi(S::OnHome("VaultButton")));
    d.Add("the vault", kPopupWait, S::WaitPopup(PopupName::VAULT, kSettle));
    // A locked tile past the next one: it says what comes first.
    d.Add("tap a locked tile", kTapWait, S::TapUi([](Director& dd) -> engine::SceneObject* {
            std::vector<VaultItem*> items;
            dd.Scene().FindObjectsOfType<VaultItem>(items);
            int locked = 0;
            for (VaultItem* item : items)
              if (item->Vault() && item->Vault()->Level() == 0 && ++locked == 2) return item->Object();
            return nullptr;
          }));
    d.Add("the toast", kPopupWait, S::Hold(0.3));
  } else if (state == "locked-map") {
    d.Add("tap the map entry", kTapWait, S::TapUi(S::OnHome("MapButton")));
    d.Add("the map", kPopupWait, S::WaitPopup(PopupName::MAP, kSettle));
    d.Add("tap a restaurant not reached", kTapWait, S::TapUi(S::InPopup(PopupName::MAP, "LockedRestaurantButton")));
    d.Add("the toast", kPopupWait, S::Hold(0.3));
  } else if (state == "leave") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("press back", kTapWait, S::PressBack());
    d.Add("the question", kPopupWait, S::WaitPopup(PopupName::QUIT, kSettle));
  }
  if (state == "two-kind") {
    // A tall restaurant opens on its dining room and street, with its first row of machines under the
    // counters' bar; a finger drags the view up over the kitchen as far as the dining room allows.
    d.Add("look at the kitchen", kTapWait, S::ScrollCameraTo(KitchenInView));
  }
  if (state == "restaurant" || state == "two-kind") {
    const LivelyNeed need = state == "two-kind" ? LivelyNeed{3, 2, 2} : LivelyNeed{3, 1, 2};
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively(need));
  } else if (state == "upgrades") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the upgrades entry", kTapWait, S::TapUi(S::OnHome("UpgradesButton")));
    d.Add("the upgrade screen", kPopupWait, S::WaitPopup(PopupName::UPGRADE, kSettle));
  } else if (state == "dish-panel" || state == "dish-bulk") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the first dish", kTapWait, S::TapWorld(S::DishSpot(0)));
    d.Add("the dish panel", kPopupWait, S::WaitUntil([](Director& dd) { return S::OpenDishPanel(dd) != nullptr; }));
    d.Add("the panel settles", kPopupWait, S::Hold(kSettle));
    if (state == "dish-bulk") {
      d.Add("tap the amount: x10", kTapWait, S::TapUi(S::Named("BuyAmountButton")));
      d.Add("the price of ten", kPopupWait, S::Hold(0.3));
    }
  } else if (state == "vault" || state == "vault-toast") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the vault entry", kTapWait, S::TapUi(S::OnHome("VaultButton")));
    d.Add("the vault", kPopupWait, S::WaitPopup(PopupName::VAULT, kSettle));
    // The toast lasts 1 s and the ripple 0.5 s from the press: the picture is taken right after it.
    if (state == "vault-toast")
      d.Add("tap the unlock without the gems", kTapWait, S::TapUi(S::InPopup(PopupName::VAULT, "UnlockVaultButton")));
  } else if (state == "settings" || state == "backups" || state == "import" || state == "import-refused" ||
             state == "export" || state == "imported" || state == "statistics" || state == "credits") {
    d.Add("tap the settings entry", kTapWait, S::TapUi(S::OnHome("SettingButton")));
    d.Add("the settings", kPopupWait, S::WaitPopup(PopupName::SETTING, kSettle));
    if (state == "statistics" || state == "credits") {
      const PopupName popup = state == "statistics" ? PopupName::STATISTICS : PopupName::CREDITS;
      d.Add("tap " + state, kTapWait,
            S::TapUi(S::InPopup(PopupName::SETTING, state == "statistics" ? "StatisticsButton" : "CreditsButton")));
      d.Add("the " + state, kPopupWait, S::WaitPopup(popup, kSettle));
    } else if (state == "export") {
      d.Add("tap Export save code", kTapWait, S::TapUi(S::InPopup(PopupName::SETTING, "ExportSaveButton")));
      d.Add("the toast", kPopupWait, S::Hold(0.35));
    } else if (state == "backups") {
      d.Add("tap Restore backup", kTapWait, S::TapUi(S::InPopup(PopupName::SETTING, "RestoreBackupButton")));
      d.Add("the backups", kPopupWait, S::WaitPopup(PopupName::BACKUP, kSettle));
    } else if (state == "import" || state == "import-refused" || state == "imported") {
      // A code from another device: the Diner a while into the game.
      std::string code = SaveCode::Encode({{"CITY", 0},
                                           {"RESTAURANT", 1},
                                           {"RESTAURANT_NAME", std::string("Diner")},
                                           {"GOLD", std::string("1234567")},
                                           {"GEM", std::string("85")},
                                           {"OPEN_RESTAURANT_Diner", 1},
                                           {"TUTORIAL_UPGRADE", 1},
                                           {"TUTORIAL_VAULT", 1},
                                           {"LEVEL_DISH_Soda", 6},
                                           {"LEVEL_DISH_Fries", 2}});
      if (state == "import-refused") code.resize(code.size() - 40);
      d.Add("a save code on the clipboard", kTapWait, S::WaitUntil([code](Director&) {
              engine::Application::GetPlatform().SetClipboardText(code);
              return true;
            }));
      d.Add("tap Import save code", kTapWait, S::TapUi(S::InPopup(PopupName::SETTING, "ImportSaveButton")));
      d.Add("the question", kPopupWait, S::WaitPopup(PopupName::SAVE_CONFIRM, kSettle));
      if (state == "imported") {
        d.Add("tap Replace", kTapWait, S::TapUi(S::InPopup(PopupName::SAVE_CONFIRM, "ConfirmButton")));
        AddPlay(d);
        d.Add("a lively restaurant", kLivelyWait, S::WaitLively({1, 1, 1}));
      }
    }
  } else if (state == "dish-star") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the first dish", kTapWait, S::TapWorld(S::DishSpot(0)));
    d.Add("the dish panel", kPopupWait, S::WaitUntil([](Director& dd) { return S::OpenDishPanel(dd) != nullptr; }));
    d.Add("the panel settles", kPopupWait, S::Hold(kSettle));
    d.Add("tap the level-up button", kTapWait, S::TapUi(S::Named("UpgradeDishButton")));
    d.Add("the star shows", kPopupWait, S::Hold(0.2));
  } else if (state == "shop" || state == "shop-gift-taken") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the shop entry", kTapWait, S::TapUi(S::OnHome("ShopButton")));
    d.Add("the shop", kPopupWait, S::WaitPopup(PopupName::SHOP, kSettle));
  } else if (state == "renovation") {
    d.Add("a lively restaurant", kLivelyWait, S::WaitLively({2, 1, 1}));
    d.Add("tap the renovation entry", kTapWait, S::TapUi(S::OnHome("RenovateButton")));
    d.Add("the renovation screen", kPopupWait, S::WaitPopup(PopupName::RENOVATE, kSettle));
  }
  d.Add("capture " + pngPath, 1.0, S::Capture(pngPath));
}
