/*
 * Picks the restaurant with the most characters, describes a save for it, and queues on a Director
 * the steps that play it and open its panels and popups one after another. Adding the steps does
 * nothing in the game: they are closures the Director runs later, in the order they were added,
 * and one that fails or times out ends the run. They write what came up into the caller's list,
 * which must outlive the run. Each part closes what it opened, because the next one starts from
 * the home screen or the restaurant.
 */
#include "tools/screenshots/MemoryTour.h"

#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/render/Text.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/GameManager.h"
#include "game/data/CitySO.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"
#include "tools/screenshots/ShotSteps.h"

namespace {
constexpr double kTapWait = 20.0;
constexpr double kPopupWait = 10.0;
// Not a timeout like its neighbours but the time a popup or panel is given to settle, so it has to
// stay below kPopupWait or those steps would time out first.
constexpr double kSettle = 1.0;
// Customers come one a second; an investor arrives 120 s after the last one left (or the start) and
// stays 20 s, so one is tapped well within this.
constexpr double kCustomersWait = 120.0;
// Leaves room for one missed investor: with one arriving at 120 s and gone at 140 s, the next
// comes at 260 s, still inside the 300.
constexpr double kInvestorWait = 300.0;
constexpr double kAdWait = 60.0;

// Adds up what the restaurant's upgrades of this kind are worth in total, whether bought or not:
// values 1 and 2 give 3. No upgrade set gives 0, and null entries are skipped.
int UpgradeSum(const RestaurantSO& r, UpgradeEnum kind) {
  int n = 0;
  if (r.Upgrade())
    for (const auto& u : r.Upgrade()->Upgrades())
      if (u && u->UpgradeEnum() == kind) n += u->Value();
  return n;
}

// The size used to rank restaurants, with every upgrade counted: sums of 4, 2 and 1 give 8. The
// fixed 1 does not affect the ranking.
int Characters(const RestaurantSO& r) {
  return 1 + UpgradeSum(r, UpgradeEnum::CUSTOMER) + UpgradeSum(r, UpgradeEnum::STAFF) +
         UpgradeSum(r, UpgradeEnum::CHEF);
}

// The restaurant the running game has built.
const RestaurantSO* Playing() {
  const GameManager* game = GameManager::Instance();
  return game ? game->RestaurantSO() : nullptr;
}

// Holds the list by reference but owns the name, since the step runs long after the caller's
// string is gone. Placed right after a wait, it adds its line only if that wait succeeded.
StepFn Record(std::vector<std::string>& opened, std::string name) {
  return [&opened, name = std::move(name)](Director&) {
    opened.push_back(name);
    return StepResult::Done;
  };
}

// An overlay that exists but is inactive counts as no ad, so waiting for the ad to go works
// whether it is hidden or removed.
engine::SceneObject* AdOverlay(const Director& d) {
  engine::SceneObject* root = d.Scene().Find("TestAdOverlay");
  return root && root->ActiveInScene() ? root : nullptr;
}

// Asks for the boost's rewarded ad from the boost popup until the ad is up (a press while no ad is
// loaded only shows "Ad is not ready").
StepFn AskForBoostAd() {
  // The closure keeps the time of its last tap between calls. Starting at -10 lets the first tap
  // go at once even at time 0; after a tap at 12.0 the next waits until 13.5.
  return [lastTap = -10.0](Director& d) mutable {
    if (AdOverlay(d)) return StepResult::Done;
    if (d.Now() - lastTap < 1.5) return StepResult::Waiting;
    engine::SceneObject* button = ShotSteps::InPopup(PopupName::TOTAL_BOOST, "BoostButton")(d);
    engine::Vec2 at;
    // The time is stored only when the finger took the tap, so a button that is missing or not yet
    // interactable is tried again on the next call, without the 1.5 s pause.
    if (button && AutoplayerEyes::IsInteractable(button) && AutoplayerEyes::UiTapPoint(button, at) &&
        d.Finger().Tap(at))
      lastTap = d.Now();
    d.Note("no ad is up yet");
    return StepResult::Waiting;
  };
}

// Queues one round trip from the home screen: tap the entry, wait for the popup, note it, close
// it. It expects no other popup to be open. The extra steps for the vault and the boost go before
// the closing step, because they need their popup still up.
void OpenFromHome(Director& d, std::vector<std::string>& opened, const char* entry, PopupName popup) {
  using S = ShotSteps;
  const std::string name(engine::EnumName(popup));
  d.Add(std::string("tap ") + entry, kTapWait, S::TapUi(S::OnHome(entry)));
  d.Add("the " + name + " popup", kPopupWait, S::WaitPopup(popup, kSettle));
  d.Add("noted", 1.0, Record(opened, name + " (" + entry + ")"));
  if (popup == PopupName::VAULT) {
    d.Add("tap the first vault item", kTapWait, S::TapUi([](Director& dd) -> engine::SceneObject* {
            BasePopup* top = S::TopPopup();
            engine::Component* tile = top && top->GetName() == PopupName::VAULT
                                          ? AutoplayerEyes::FindComponent(top->Object(), "VaultItem")
                                          : nullptr;
            (void)dd;
            return tile ? tile->Object() : nullptr;
          }));
    d.Add("the VAULT_DETAIL popup", kPopupWait, S::WaitPopup(PopupName::VAULT_DETAIL, kSettle));
    d.Add("noted", 1.0, Record(opened, "VAULT_DETAIL (a vault item)"));
    d.Add("close the vault item", kPopupWait, S::ClosePopup(PopupName::VAULT_DETAIL));
  }
  if (popup == PopupName::TOTAL_BOOST) {
    d.Add("ask for the boost ad", kAdWait, AskForBoostAd());
    d.Add("noted", 1.0, Record(opened, "the rewarded test ad (BoostButton)"));
    // The ad is closed only after its countdown text reports the reward. The note keeps the last
    // text seen, so a timeout tells how far the ad got.
    d.Add("the ad's reward", kAdWait, S::WaitUntil([](Director& dd) {
            engine::SceneObject* overlay = AdOverlay(dd);
            engine::SceneObject* line = overlay ? AutoplayerEyes::FindActive(overlay, "Countdown") : nullptr;
            const engine::Text* text = line ? line->GetComponent<engine::Text>() : nullptr;
            dd.Note(text ? "the ad says \"" + text->GetText() + "\"" : "no countdown on the ad");
            return text && text->GetText().starts_with("Reward earned");
          }));
    d.Add("close the ad", kTapWait, S::TapUi([](Director& dd) -> engine::SceneObject* {
            engine::SceneObject* overlay = AdOverlay(dd);
            return overlay ? AutoplayerEyes::FindActive(overlay, "Close") : nullptr;
          }));
    // The boost popup is closed next, so the overlay has to be gone first.
    d.Add("the ad gone", kPopupWait, S::WaitUntil([](Director& dd) { return AdOverlay(dd) == nullptr; }));
  }
  d.Add("close the " + name + " popup", kPopupWait, S::ClosePopup(popup));
}
}  // namespace

// Writes city and restaurant only when it finds a candidate; if it returns false they are as the
// caller left them.
bool MemoryTour::Busiest(const engine::AssetDatabase& assets, int& city, int& restaurant) {
  const CitySO* cities = assets.Find<CitySO>("Cities");
  if (!cities) return false;
  const RestaurantSO* best = nullptr;
  for (size_t c = 0; c < cities->Cities().size(); ++c) {
    const auto& list = cities->Cities()[c].Restaurants();
    for (size_t i = 0; i < list.size(); ++i) {
      const RestaurantSO* r = list[i];
      if (!r) continue;
      // Characters decide first, then dishes, then the camera's vertical range: 8 characters with
      // 7 dishes beat 8 with 6. The comparisons are strict, so on a full tie the earlier
      // restaurant stays.
      const bool busier =
          !best || Characters(*r) > Characters(*best) ||
          (Characters(*r) == Characters(*best) && (r->Dishes().size() > best->Dishes().size() ||
                                                   (r->Dishes().size() == best->Dishes().size() &&
                                                    r->CamTop() - r->CamBot() > best->CamTop() - best->CamBot())));
      if (busier) {
        best = r;
        city = static_cast<int>(c);
        restaurant = static_cast<int>(i);
      }
    }
  }
  return best != nullptr;
}

SaveRecipe MemoryTour::Recipe(int city, int restaurant) {
  SaveRecipe r;
  r.city = city;
  r.restaurant = restaurant;
  r.opened = false;
  r.everyDishTop = true;
  // The step that waits for every customer counts all CUSTOMER upgrades, so a save with fewer
  // bought could leave it waiting until its timeout.
  r.upgradesBought = SaveRecipe::kAll;
  r.gold = 5.0e9;
  r.gems = 5000.0;
  r.allVaultLevel = 1;
  r.offlineMinutes = 120.0;
  return r;
}

void MemoryTour::AddSteps(Director& d, std::vector<std::string>& opened) {
  using S = ShotSteps;
  // Passed as functions because the restaurant may not be built while the steps are being added;
  // they read the limits when the scrolling step runs, or 0 if there is still no restaurant.
  const auto camTop = [] { return Playing() ? Playing()->CamTop() : 0.0f; };
  const auto camBot = [] { return Playing() ? Playing()->CamBot() : 0.0f; };

  d.Add("tap to play", kTapWait, S::TapUi(S::Named("TapToPlayButton")));
  d.Add("answer the popups of the start", 60.0, S::AnswerStartPopups([&opened](PopupName name) {
          opened.push_back(std::string(engine::EnumName(name)) + " (at the start)");
        }));
  d.Add("every customer in", kCustomersWait, S::WaitUntil([](Director& dd) {
          // One customer plus what the upgrades add: a sum of 4 waits for 5. With no restaurant
          // yet it settles for 1.
          const int customers = Playing() ? 1 + UpgradeSum(*Playing(), UpgradeEnum::CUSTOMER) : 1;
          std::vector<CustomerCtrl*> all;
          dd.Scene().FindObjectsOfType<CustomerCtrl>(all);
          dd.Note(std::to_string(all.size()) + " of " + std::to_string(customers) + " customers in");
          return static_cast<int>(all.size()) >= customers;
        }));
  // Three seated, two staff walking and one ring or bubble, which asks more than LivelyNeed's
  // defaults of 2, 1 and 1.
  d.Add("a lively restaurant", kCustomersWait, S::WaitLively({3, 2, 1}));
  d.Add("look at the top of the restaurant", kTapWait, S::ScrollCameraTo(camTop));
  d.Add("look at the bottom of the restaurant", kTapWait, S::ScrollCameraTo(camBot));

  d.Add("tap an investor", kInvestorWait, S::TapWorld(S::Investor()));
  d.Add("the INVESTOR popup", kPopupWait, S::WaitPopup(PopupName::INVESTOR, kSettle));
  d.Add("noted", 1.0, Record(opened, "INVESTOR (an investor in the restaurant)"));
  d.Add("close the investor's offer", kPopupWait, S::ClosePopup(PopupName::INVESTOR));
  d.Add("back to the bottom of the restaurant", kTapWait, S::ScrollCameraTo(camBot));

  d.Add("tap the first dish", kTapWait, S::TapWorld(S::DishSpot(0)));
  d.Add("the dish panel", kPopupWait, S::WaitUntil([](Director& dd) { return S::OpenDishPanel(dd) != nullptr; }));
  // The panel is waited for by a plain condition, not by WaitPopup, so its settling time needs a
  // step of its own.
  d.Add("the panel settles", kPopupWait, S::Hold(kSettle));
  d.Add("noted", 1.0, Record(opened, "the dish panel (UIInfoDish)"));
  d.Add("close the dish panel", kPopupWait, S::CloseDishPanel());

  // The entries are looked up by name at run time, so they must match the scene's spelling
  // exactly. SHOP is opened twice, once from each of its buttons, and the entry in the noted line
  // tells the two apart.
  OpenFromHome(d, opened, "UpgradesButton", PopupName::UPGRADE);
  OpenFromHome(d, opened, "VaultButton", PopupName::VAULT);
  OpenFromHome(d, opened, "ShopButton", PopupName::SHOP);
  OpenFromHome(d, opened, "ShopEndButton", PopupName::SHOP);
  OpenFromHome(d, opened, "RenovateButton", PopupName::RENOVATE);
  OpenFromHome(d, opened, "MapButton", PopupName::MAP);
  OpenFromHome(d, opened, "SettingButton", PopupName::SETTING);
  OpenFromHome(d, opened, "BoosttButton", PopupName::TOTAL_BOOST);

  // No game flow opens the rating prompt; it is asked of the popup manager, then closed by its button.
  d.Add("show the rating prompt", 1.0, [](Director&) {
    // A missing manager or a popup that is not shown fails the run at once instead of waiting for
    // the timeout.
    PopupManager* popups = PopupManager::Instance();
    return popups && popups->ShowPopup(PopupName::RATE) ? StepResult::Done : StepResult::Failed;
  });
  d.Add("the RATE popup", kPopupWait, S::WaitPopup(PopupName::RATE, kSettle));
  d.Add("noted", 1.0, Record(opened, "RATE (asked of the popup manager)"));
  d.Add("close the RATE popup", kPopupWait, S::ClosePopup(PopupName::RATE));
  d.Add("a last look", 5.0, S::Hold(2.0));
}
