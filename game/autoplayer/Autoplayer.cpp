// Sections: the frame and the look (BeforeFrame, Decide) · tutorial · popups · dish panels · the
// restaurant (home) · what to buy · touches · ads · lookups.
#include "game/autoplayer/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Prefs.h"
#include "game/data/StarSO.h"
#include "game/data/TimeUtils.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/RenovationProgress.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/Toast.h"
#include "game/effects/ToastSpawner.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"

namespace {
// The shop's dearest gold pack, the one a player with gems to spare takes (most gold per gem).
constexpr const char* kGoldPackClass = "BuyGoldX5Button";
// WantsGoldPack sends the player to the shop only with at least this many gems in hand.
constexpr double kGoldPackGems = 70.0;
// Compared letter for letter with the toast's text in AdRefused; if the two differ, a refusal is
// noticed only when the ad's deadline passes.
constexpr std::string_view kAdNotReady = "Ad is not ready";
// The pause after an ad that did not pay: the short one while tries remain, the long one once
// adAttempts failures have piled up.
constexpr double kAdRetrySeconds = 3.0;
constexpr double kAdRestSeconds = 120.0;
// A drag moves the camera by at most this share of the screen height, as one thumb stroke does.
constexpr float kMaxDragShare = 0.4f;
// On a screen 960 pixels high, a drag is at least 76.8 and at most 384 pixels long.
constexpr float kMinDragShare = 0.08f;
constexpr int kDragMoveFrames = 8;
// Resting longer than the touch camera's momentum window (0.1 s) leaves no fling.
constexpr int kDragRestFrames = 9;
constexpr double kScrollPauseSeconds = 30.0;
constexpr int kRepeatsBeforeRest = 5;
constexpr double kRestSeconds = 60.0;

// Joins the reason and the target's index, as in "a tip#42", so the same act on two objects is
// counted and rested separately. Touches without a target share "-".
std::string TouchKey(const char* why, const engine::SceneObject* target) {
  return std::string(why) + "#" + (target ? std::to_string(target->Id().index) : std::string("-"));
}

// Without its controller a currency counts as zero, so nothing with a positive price looks
// affordable.
double Gold() { return GoldCtrl::Instance() ? GoldCtrl::Instance()->Value() : 0.0; }
double Gems() { return GemCtrl::Instance() ? GemCtrl::Instance()->Value() : 0.0; }

int UtcDayOfMonth() {
  const std::time_t t = static_cast<std::time_t>(TimeUtils::GetCurrentTimeSecond());
  std::tm tm{};
  gmtime_r(&t, &tm);
  return tm.tm_mday;
}

bool Active(const engine::SceneObject* o) { return o && o->ActiveInScene(); }

// The level the dish panel lets a dish reach: its maximum, and below the star table's last entry.
bool CanLevel(const DishCtrl& dish) {
  // A level below 0 is a dish not unlocked yet, which is bought by another path. If the star
  // table's GetMaxLevel() is 100, a dish at 98 may still be raised (98 < 99) and one at 99 may
  // not.
  if (dish.Level() < 0 || dish.IsMaxLevel()) return false;
  const StarSO* stars = dish.StarSO();
  return !stars || dish.Level() < stars->GetMaxLevel() - 1;
}
}  // namespace

// --- the frame and the look -------------------------------------------------------------------------

void Autoplayer::BeforeFrame(engine::Scene& scene) {
  // A gesture under way takes up whole frames: nothing is looked at until the finger is free, so
  // no decision rests on a screen that is half way through a drag.
  if (finger_.Busy()) {
    finger_.Feed();
    return;
  }
  // Kept in now_ as well, because MayTouch and Touched compare resting times without being handed
  // the time.
  const double now = scene.Time();
  now_ = now;
  if (dragged_) {
    // A camera drag that left the camera where it was ran into the boundary: stop trying for a while.
    dragged_ = false;
    const engine::Camera* camera = engine::Camera::Main();
    // The comparison is exact: any movement at all counts as progress and leaves camera drags
    // allowed.
    if (camera && camera->Object()->Position().y == cameraYBeforeDrag_) scrollPausedUntil_ = now + kScrollPauseSeconds;
  }
  if (now < nextLook_) return;
  // True means the finger accepted a gesture, and the next look follows after thinkSeconds. False
  // covers both nothing to do and waiting for something, and the next look follows after
  // idleSeconds.
  if (Decide(scene, now)) {
    nextLook_ = now + settings_.thinkSeconds;
    finger_.Feed();  // the gesture's first step belongs to this frame
  } else {
    nextLook_ = now + settings_.idleSeconds;
  }
}

// Ends the play cleanly from the finger's side and drops a wait for an ad without counting it as
// paid or failed, so the retry times and failure counts stay as they were.
void Autoplayer::Leave() {
  finger_.Lift();
  waiting_ = Wait::None;
}

// Makes one look and starts at most one gesture. The order follows what covers the screen: a
// pending ad, the loading screen, the tutorial, the top popup, the dish panels, then the
// restaurant. A layer that is up answers for the look even when it finds nothing to press, so the
// controls beneath it are not tried; only the tutorial lets the look go on.
bool Autoplayer::Decide(engine::Scene& scene, double now) {
  const PopupManager* popups = PopupManager::Instance();
  // AwaitingAd also settles a wait that has just ended, so it has to run before anything else is
  // decided; the same look then goes on with the new state.
  if (!popups || AwaitingAd(now)) return false;
  if (engine::SceneObject* loading = popups->Loading(); Active(loading))
    return TapNamed(loading, "TapToPlayButton", "tap to play");
  BasePopup* top = TopPopup(*popups);
  // When none of the tutorial's controls can be pressed, the ordinary rules below still get their
  // turn, so a step that asks for nothing known here does not stop the play.
  if (const TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->IsShowTutorial())
    if (FollowTutorial(scene, top)) return true;
  if (top) return OnPopup(scene, *top, now);
  if (engine::SceneObject* panel = Cached(scene, unlockPanel_, "UIUnlock"); Active(panel)) return OnUnlockPanel(panel);
  if (engine::SceneObject* panel = Cached(scene, infoPanel_, "UIInfoDish"); Active(panel)) return OnInfoPanel(panel);
  return AtHome(scene, now);
}

// --- tutorial ------------------------------------------------------------------------------------------

bool Autoplayer::FollowTutorial(engine::Scene& scene, BasePopup* top) {
  // The step asks for one control; the overlay may cover every other one, so the candidates are tried
  // deepest step first and only one that a press really reaches is taken.
  if (top && top->GetName() == PopupName::UPGRADE) {
    std::vector<engine::SceneObject*> rows;
    AutoplayerEyes::FindAllActive(top->Object(), "UpgradeButton", rows);
    for (engine::SceneObject* button : rows)
      if (AutoplayerEyes::IsInteractable(button) && TapUi(button, "tutorial: buy an upgrade")) {
        ++counts_.upgradeTaps;
        return true;
      }
  }
  if (top && top->GetName() == PopupName::VAULT_DETAIL) {
    // The vault tutorial opens the detail of its own item (the tip jar) after the unlock.
    const TutorialManager* tutorial = TutorialManager::Instance();
    // The tutorial's own item comes first because vaultTarget_ is set only by OnVaultPopup, and
    // may be null or another item when the detail was opened differently.
    const VaultSO* shown = tutorial && tutorial->TipJar() ? tutorial->TipJar() : vaultTarget_;
    // The maximum is tested first because the price of the next level is then read from the entry
    // after the current one: an item at level 2 pays the price in entry 3.
    if (shown && !shown->IsMaxLevel() &&
        shown->Vaults()[static_cast<size_t>(shown->Level()) + 1].PriceUpgrade() <= Gems() &&
        TapNamed(top->Object(), "UpgradeVaultButton", "tutorial: upgrade the vault item")) {
      ++counts_.vaultTaps;
      return true;
    }
  }
  if (top && top->GetName() == PopupName::VAULT) {
    const VaultCtrl* vault = VaultCtrl::Instance();
    // A negative unlock price is taken as no unlock on offer.
    if (vault && vault->GetGemUnlockVault() >= 0 && Gems() >= vault->GetGemUnlockVault())
      if (TapNamed(top->Object(), "UnlockVaultButton", "tutorial: unlock a vault item")) return true;
  }
  // Both entries are tried in turn; a press that the tutorial's overlay would catch finds no tap
  // point, which leaves the one the step asks for.
  if (!top) {
    if (TapHome(scene, "UpgradesButton", "tutorial: open the upgrades")) return true;
    if (TapHome(scene, "VaultButton", "tutorial: open the vault")) return true;
  }
  return false;
}

// --- popups ----------------------------------------------------------------------------------------------

bool Autoplayer::OnPopup(engine::Scene& scene, BasePopup& popup, double now) {
  (void)scene;
  engine::SceneObject* root = popup.Object();
  // A popup being hidden still counts as the top one, so this look ends here and nothing behind it
  // is pressed until it has gone.
  if (popup.IsHiding()) return false;  // it is on its way out
  switch (popup.GetName()) {
    case PopupName::OPEN: return TapNamed(root, "OpenButton", "open the restaurant");
    case PopupName::LOADING_RENOVATE: return false;
    case PopupName::OFFLINE:
      // While tries remain, the popup is held open: before the retry time the look ends with no
      // touch instead of taking the plain claim. After adAttempts failures the condition turns
      // false and the plain gold is claimed.
      if (AdWorthWaitingFor(AdKind::Offline)) {
        if (now < adRetryAt_[static_cast<size_t>(AdKind::Offline)]) return false;  // a moment before asking again
        if (engine::Component* x2 = AutoplayerEyes::FindComponent(root, "OfflineClaimX2Button"))
          if (AskForAd(x2->Object(), AdKind::Offline, now, "offline gold doubled by an ad")) return true;
      }
      if (engine::Component* plain = AutoplayerEyes::FindComponent(root, "OfflineClaimButton"))
        if (TapUi(plain->Object(), "offline gold")) {
          ++counts_.offlineClaims;
          // The failures belong to this one offer; clearing them gives the next offline popup its
          // full number of tries.
          adFailures_[static_cast<size_t>(AdKind::Offline)] = 0;
          return true;
        }
      return ClosePopup(root);
    case PopupName::INVESTOR:
      if (AdWorthWaitingFor(AdKind::Investor)) {
        if (now < adRetryAt_[static_cast<size_t>(AdKind::Investor)]) return false;
        if (engine::Component* take = AutoplayerEyes::FindComponent(root, "TakeGoldInvestorButton"))
          if (AskForAd(take->Object(), AdKind::Investor, now, "the investor's gift for an ad")) return true;
      }
      adFailures_[static_cast<size_t>(AdKind::Investor)] = 0;  // the gift is forfeited; the next one is tried anew
      return ClosePopup(root);
    case PopupName::UPGRADE: return OnUpgradePopup(root);
    case PopupName::RENOVATE: {
      engine::SceneObject* button = AutoplayerEyes::FindActive(root, "UpgradeButton");
      if (AutoplayerEyes::IsInteractable(button) && TapUi(button, "renovate")) {
        ++counts_.renovateTaps;
        return true;
      }
      return ClosePopup(root);
    }
    case PopupName::RENOVATE_CONFIRM:
      // Only ever asked by the player's own renovate or travel tap.
      return TapNamed(root, "ConfirmButton", "confirm the move");
    case PopupName::MAP:
      // With travel switched off the map has no use for the player, so it is only closed.
      if (settings_.travel && TapNamed(root, "TravelButton", "travel to the next city")) return true;
      return ClosePopup(root);
    case PopupName::VAULT: return OnVaultPopup(root);
    case PopupName::VAULT_DETAIL: return OnDetailVaultPopup(root);
    case PopupName::SHOP: return OnShopPopup(root, now);
    case PopupName::TOTAL_BOOST: {
      const BoostCtrl* boost = BoostCtrl::Instance();
      // A boost still running is not extended: the ad is asked for only at zero time left, which
      // is also what lets AdOutcomeSeen read a positive time as the reward.
      if (boost && boost->CurrentTimeBoost() <= 0.0f && AdOffered(AdKind::Boost, now))
        if (engine::Component* button = AutoplayerEyes::FindComponent(root, "BoostButton"))
          if (AskForAd(button->Object(), AdKind::Boost, now, "a boost for an ad")) return true;
      return ClosePopup(root);
    }
    // Popups without a rule of their own are closed, since an open one keeps the look from
    // reaching the restaurant.
    default: return ClosePopup(root);
  }
}

bool Autoplayer::OnUpgradePopup(engine::SceneObject* popup) {
  // The popup is already open, so upgrades count as reachable. If a dish is now the better
  // purchase, the popup is closed and a later look goes to that dish.
  const Purchase best = BestPurchase(true);
  if (best.kind == Purchase::Kind::Upgrade) {
    // Rows list the upgrades not yet bought in their authored order; the first one that can be paid
    // for is taken (the list is authored cheapest first).
    std::vector<engine::SceneObject*> rows;
    AutoplayerEyes::FindAllActive(popup, "UpgradeButton", rows);
    for (engine::SceneObject* button : rows) {
      if (!AutoplayerEyes::IsInteractable(button)) continue;
      if (TapUi(button, "buy an upgrade")) {
        ++counts_.upgradeTaps;
        return true;
      }
      // The row could not be tapped where it stands, so the list is dragged to bring it into view
      // and a later look does the buying. The drag has its own reason text, so it rests apart from
      // the tap.
      engine::Vec2 from, to;
      if (MayTouch("scroll the upgrade list", button) && AutoplayerEyes::ScrollIntoView(button, from, to) &&
          finger_.Drag(from, to, kDragMoveFrames, kDragRestFrames)) {
        ++counts_.listDrags;
        Touched("scroll the upgrade list", button);
        return true;
      }
    }
  }
  return ClosePopup(popup);
}

bool Autoplayer::OnVaultPopup(engine::SceneObject* popup) {
  const VaultBuy buy = BestVaultBuy();
  if (buy.kind == VaultBuy::Kind::Unlock && TapNamed(popup, "UnlockVaultButton", "unlock a vault item")) {
    ++counts_.vaultTaps;
    return true;
  }
  const VaultCtrl* vault = VaultCtrl::Instance();
  if (buy.kind == VaultBuy::Kind::Upgrade && vault) {
    // The tiles follow the vault list: the slot's tile is the slot-th one.
    std::vector<engine::Component*> tiles;
    AutoplayerEyes::FindAllComponents(popup, "VaultItem", tiles);
    // The slot comes from the vault's list, not from the tiles found, so it is checked against the
    // tiles before it is used as an index.
    if (buy.slot < tiles.size()) {
      engine::SceneObject* tile = tiles[buy.slot]->Object();
      // Remembered before the tap, because the detail popup opened by it is handled in a later
      // look, and OnDetailVaultPopup must know which item it shows.
      vaultTarget_ = vault->Vaults()[buy.slot];
      if (TapUi(tile, "open a vault item")) return true;
      engine::Vec2 from, to;
      if (MayTouch("scroll the vault", tile) && AutoplayerEyes::ScrollIntoView(tile, from, to) &&
          finger_.Drag(from, to, kDragMoveFrames, kDragRestFrames)) {
        ++counts_.listDrags;
        Touched("scroll the vault", tile);
        return true;
      }
    }
  }
  return ClosePopup(popup);
}

bool Autoplayer::OnDetailVaultPopup(engine::SceneObject* popup) {
  const VaultBuy buy = BestVaultBuy();
  const VaultCtrl* vault = VaultCtrl::Instance();
  // The best buy is worked out afresh and must still be the item on show. With items priced 10 and
  // 15, raising the first until its next level costs 20 makes the second the best buy, and this
  // popup is closed.
  if (buy.kind == VaultBuy::Kind::Upgrade && vault && vault->Vaults()[buy.slot] == vaultTarget_ &&
      TapNamed(popup, "UpgradeVaultButton", "upgrade a vault item")) {
    ++counts_.vaultTaps;
    return true;
  }
  return ClosePopup(popup);
}

bool Autoplayer::OnShopPopup(engine::SceneObject* popup, double now) {
  // The daily gems come before the gold pack, so gems are collected before gems are spent.
  if (FreeGemsOffered() && AdOffered(AdKind::FreeGem, now))
    if (engine::Component* free = AutoplayerEyes::FindComponent(popup, "FreeGemButton"))
      if (AskForAd(free->Object(), AdKind::FreeGem, now, "the daily gems for an ad")) return true;
  if (WantsGoldPack())
    if (engine::Component* pack = AutoplayerEyes::FindComponent(popup, kGoldPackClass);
        pack && AutoplayerEyes::IsInteractable(pack->Object())) {
      if (TapUi(pack->Object(), "buy a gold pack")) {
        ++counts_.goldPackTaps;
        return true;
      }
      engine::Vec2 from, to;
      if (MayTouch("scroll the shop", pack->Object()) && AutoplayerEyes::ScrollIntoView(pack->Object(), from, to) &&
          finger_.Drag(from, to, kDragMoveFrames, kDragRestFrames)) {
        ++counts_.listDrags;
        Touched("scroll the shop", pack->Object());
        return true;
      }
    }
  return ClosePopup(popup);
}

// --- dish panels ----------------------------------------------------------------------------------------

bool Autoplayer::OnInfoPanel(engine::SceneObject* panel) {
  // Upgrades count only when their home entry is showing, the same condition AtHome uses. With a
  // different one the two could disagree, and a panel opened by one look would be closed by the
  // next without a purchase.
  const Purchase best = BestPurchase(Active(OnHome(*panel->GetScene(), "UpgradesButton")));
  // After each level the cheapest purchase may have moved elsewhere; the panel is then closed
  // instead of levelling this dish further.
  if (best.kind == Purchase::Kind::Level && best.dish == dishTarget_.Get()) {
    engine::SceneObject* button = AutoplayerEyes::FindControl(panel, "UpgradeDishButton");
    if (AutoplayerEyes::IsInteractable(button) && TapUi(button, "level a dish up")) {
      ++counts_.dishLevelTaps;
      return true;
    }
  }
  return ClosePanel();
}

bool Autoplayer::OnUnlockPanel(engine::SceneObject* panel) {
  const DishCtrl* dish = dishTarget_.Get();
  // Level and gold are read again because the panel was opened by an earlier look. A dish that no
  // longer exists gives a null pointer here, and the panel is closed.
  if (dish && dish->Level() < 0 && Gold() >= dish->UnlockPrice() &&
      TapNamed(panel, "UnlockDishButton", "unlock a dish")) {
    ++counts_.dishUnlockTaps;
    return true;
  }
  return ClosePanel();
}

// --- the restaurant --------------------------------------------------------------------------------------

bool Autoplayer::AtHome(engine::Scene& scene, double now) {
  // The next glance is put off only when nothing was touched. As long as there are tips or boxes
  // to reach, each look collects another one before any purchase is considered.
  if (now >= nextGlance_) {
    if (TapWorldThings(scene, now)) return true;
    nextGlance_ = now + settings_.glanceSeconds;
  }
  const BoostCtrl* boost = BoostCtrl::Instance();
  if (boost && boost->IsLoadingDone() && boost->CurrentTimeBoost() <= 0.0f && AdOffered(AdKind::Boost, now)) {
    // The boost entry either asks for the ad itself or opens the boost popup, which does.
    engine::SceneObject* entry = OnHome(scene, "BoosttButton");
    if (entry) {
      // Which of the two the entry does is read from its components: a BoostButton among them
      // means the tap itself asks for the ad, so the wait has to start now. Otherwise it is a
      // plain tap, and the TOTAL_BOOST popup asks later.
      bool asksAd = false;
      for (size_t i = 0; i < entry->ComponentCount(); ++i)
        asksAd = asksAd || (entry->ComponentAt(i) && AutoplayerEyes::IsA(*entry->ComponentAt(i), "BoostButton"));
      if (asksAd ? AskForAd(entry, AdKind::Boost, now, "a boost for an ad") : TapUi(entry, "boost details"))
        return true;
    }
  }
  if (const UpgradeCtrl* upgrades = UpgradeCtrl::Instance(); upgrades && upgrades->CanRenovate())
    if (TapHome(scene, "RenovateButton", "open the renovation")) return true;
  if (settings_.travel && !RenovationProgress::Now().NextCity().empty())
    if (TapHome(scene, "MapButton", "open the map to travel")) return true;
  if (FreeGemsOffered() && AdOffered(AdKind::FreeGem, now))
    if (TapHome(scene, "ShopButton", "open the shop for the daily gems")) return true;
  // Only whether there is something to buy matters here; OnVaultPopup works the choice out again
  // once the popup is open.
  if (BestVaultBuy().kind != VaultBuy::Kind::None)
    if (TapHome(scene, "VaultButton", "open the vault")) return true;
  if (WantsGoldPack())
    if (TapHome(scene, "ShopButton", "open the shop for gold")) return true;

  engine::SceneObject* upgradesEntry = OnHome(scene, "UpgradesButton");
  const Purchase best = BestPurchase(Active(upgradesEntry));
  switch (best.kind) {
    case Purchase::Kind::Unlock:
    case Purchase::Kind::Level: return GoToDish(best.dish, now);
    // BestPurchase names an upgrade only when it was told the entry is active, so upgradesEntry
    // cannot be null in this case.
    case Purchase::Kind::Upgrade: return TapUi(upgradesEntry, "open the upgrades");
    case Purchase::Kind::None: break;
  }
  return false;
}

bool Autoplayer::TapWorldThings(engine::Scene& scene, double now) {
  // Investors leave after 20 s and boxes hold staff, so both come before tips.
  static const std::vector<std::string_view> kOrder[] = {{"Investor"}, {"BoxStaff"}, {"Tip"}};
  std::vector<engine::Collider2D*> found;
  // Off the view, or in it but out of reach (under the overlay's bars), in the order above.
  std::vector<const engine::Collider2D*> outOfReach;
  for (const auto& tags : kOrder) {
    AutoplayerEyes::TaggedColliders(scene, tags, found);
    for (const engine::Collider2D* c : found) {
      const std::string& tag = c->Object()->Tag();
      const char* why = tag == "Investor" ? "an investor" : tag == "BoxStaff" ? "a staff box" : "a tip";
      // A resting thing is left out of outOfReach as well, or the camera would keep travelling to
      // something that will not be tapped.
      if (!MayTouch(why, c->Object())) continue;  // resting: not worth a drag either
      if (TapWorld(*c, why)) {
        if (tag == "Investor")
          ++counts_.investors;
        else if (tag == "BoxStaff")
          ++counts_.boxes;
        else
          ++counts_.tips;
        return true;
      }
      outOfReach.push_back(c);
    }
  }
  // The camera brings the first one in reach that a drag can help: one near the middle already is
  // kept out of reach by something else (a collider in front), and must not hold up the others.
  for (const engine::Collider2D* c : outOfReach)
    if (ScrollCameraToward(*c, now)) return true;
  return false;
}

// Brings the dish's panel up by tapping one of its colliders in the world, or moves the camera
// towards it so that a later look can. The buying itself is left to OnUnlockPanel and OnInfoPanel.
bool Autoplayer::GoToDish(DishCtrl* dish, double now) {
  if (!dish) return false;
  // Set before the tap, since the panel handlers learn from it which dish the open panel belongs
  // to.
  dishTarget_ = engine::Ref<DishCtrl>(dish);
  std::vector<engine::Collider2D*> spots;
  std::vector<engine::Collider2D*> all;
  dish->Object()->GetComponentsInChildren<engine::Collider2D>(all, false);
  for (engine::Collider2D* c : all)
    if (c->Enabled() && (c->Object()->CompareTag("Dish") || c->Object()->CompareTag("Upgrade Dish") ||
                         c->Object()->CompareTag("CookingPosition")))
      spots.push_back(c);
  for (const engine::Collider2D* c : spots)
    if (TapWorld(*c, dish->Level() < 0 ? "a dish to unlock" : "a dish to level up")) {
      ++counts_.dishTaps;
      return true;
    }
  // Only the first spot guides the camera, so repeated drags head for one place instead of
  // swinging between the dish's colliders.
  return !spots.empty() && ScrollCameraToward(*spots.front(), now);
}

// --- what to buy ------------------------------------------------------------------------------------------

Autoplayer::Purchase Autoplayer::BestPurchase(bool upgradesReachable) const {
  // Picks the next thing to buy with gold. The first affordable unlock in menu order wins
  // outright; otherwise it is the cheapest affordable level or upgrade. With 500 gold, a level at
  // 120 and an upgrade at 90 give the upgrade, but a dish that unlocks for 400 beats both.
  Purchase best;
  const double gold = Gold();
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  if (!menu) return best;
  // Starting at infinity lets the first affordable price win, and the strict comparisons keep the
  // earlier find on a tie.
  double cheapest = std::numeric_limits<double>::infinity();
  for (const engine::Ref<DishCtrl>& ref : menu->ListDish()) {
    DishCtrl* dish = ref.Get();
    if (!dish) continue;
    // A new dish earns more than any level: unlock as soon as it is affordable.
    if (dish->Level() < 0 && dish->UnlockPrice() <= gold)
      return {Purchase::Kind::Unlock, dish, nullptr, dish->UnlockPrice()};
    if (CanLevel(*dish) && dish->UpgradePrice() <= gold && dish->UpgradePrice() < cheapest) {
      cheapest = dish->UpgradePrice();
      best = {Purchase::Kind::Level, dish, nullptr, cheapest};
    }
  }
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  // The cheapest dish level carries over into this loop, so an upgrade has to cost less than it;
  // at equal prices the dish is levelled.
  if (upgradesReachable && upgrades && upgrades->Upgrade())
    for (const auto& upgrade : upgrades->Upgrade()->Upgrades())
      if (upgrade && !upgrade->IsUpgrade() && upgrade->Price() <= gold && upgrade->Price() < cheapest) {
        cheapest = upgrade->Price();
        best = {Purchase::Kind::Upgrade, nullptr, upgrade.get(), cheapest};
      }
  return best;
}

// Finds the cheapest affordable step with gems, either an unlock or a next level, and the slot it
// applies to. With 30 gems, an unlock price of 25 and a level in slot 2 at 20, the answer is the
// upgrade of slot 2. Kind None means nothing can be paid for.
Autoplayer::VaultBuy Autoplayer::BestVaultBuy() const {
  VaultBuy best;
  const VaultCtrl* vault = VaultCtrl::Instance();
  if (!vault) return best;
  const double gems = Gems();
  double cheapest = std::numeric_limits<double>::infinity();
  // One price serves all locked items, so with the strict comparison below only the first locked
  // slot can be chosen.
  const double unlock = vault->GetGemUnlockVault();
  for (size_t slot = 0; slot < vault->Vaults().size(); ++slot) {
    const VaultSO* item = vault->Vaults()[slot];
    if (!item) continue;
    // Level 0 or lower means still locked, so the item has no next-level price to compare and the
    // loop moves on.
    if (item->Level() <= 0) {
      if (unlock >= 0 && unlock <= gems && unlock < cheapest) {
        cheapest = unlock;
        best = {VaultBuy::Kind::Unlock, slot, unlock};
      }
      continue;
    }
    if (item->IsMaxLevel()) continue;
    const double price = item->Vaults()[static_cast<size_t>(item->Level()) + 1].PriceUpgrade();
    if (price <= gems && price < cheapest) {
      cheapest = price;
      best = {VaultBuy::Kind::Upgrade, slot, price};
    }
  }
  return best;
}

bool Autoplayer::FreeGemsOffered() const { return Prefs::DayGetFreeGem() != UtcDayOfMonth(); }

bool Autoplayer::WantsGoldPack() const {
  // Gems go to the vault first; packs only once every vault item is at its top level.
  const VaultCtrl* vault = VaultCtrl::Instance();
  // Without the vault there is no telling whether its items still need the gems, so none are spent
  // on gold.
  if (!vault || Gems() < kGoldPackGems) return false;
  for (const VaultSO* item : vault->Vaults())
    if (item && !item->IsMaxLevel()) return false;
  return true;
}

// --- touches ----------------------------------------------------------------------------------------------

bool Autoplayer::TapUi(engine::SceneObject* object, const char* why) {
  engine::Vec2 at;
  // The order matters: the finger is asked last, once the act is not resting and a point that
  // reaches the object is known. Touched runs only for an accepted tap, so failed attempts do not
  // count as repeats.
  if (!MayTouch(why, object) || !AutoplayerEyes::UiTapPoint(object, at) || !finger_.Tap(at)) return false;
  Touched(why, object);
  return true;
}

bool Autoplayer::TapNamed(engine::SceneObject* root, const char* name, const char* why) {
  engine::Scene* scene = engine::Scene::Current();
  engine::SceneObject* object = nullptr;
  // A null root widens the search to the whole current scene, root by root, and the first match is
  // taken.
  if (root) {
    object = AutoplayerEyes::FindControl(root, name);
  } else if (scene) {
    for (size_t i = 0; i < scene->RootCount() && !object; ++i)
      object = AutoplayerEyes::FindControl(scene->Root(i), name);
  }
  if (!object) return false;
  // A button that takes no clicks now is left alone (a press would do nothing).
  if (object->GetComponent<engine::Button>() && !AutoplayerEyes::IsInteractable(object)) return false;
  return TapUi(object, why);
}

bool Autoplayer::TapHome(const engine::Scene& scene, const char* name, const char* why) {
  engine::SceneObject* entry = OnHome(scene, name);
  // Stricter than TapNamed: the entry must be interactable even when it carries no Button of its
  // own.
  return entry && AutoplayerEyes::IsInteractable(entry) && TapUi(entry, why);
}

bool Autoplayer::TapClass(engine::SceneObject* root, const char* className, const char* why) {
  engine::Component* c = AutoplayerEyes::FindComponent(root, className);
  return c && AutoplayerEyes::IsInteractable(c->Object()) && TapUi(c->Object(), why);
}

bool Autoplayer::TapWorld(const engine::Collider2D& collider, const char* why) {
  engine::Vec2 at;
  // Follows the same steps as TapUi, with a tap point worked out for a collider in the world
  // instead of a control on the canvas.
  if (!MayTouch(why, collider.Object()) || !AutoplayerEyes::WorldTapPoint(collider, at) || !finger_.Tap(at))
    return false;
  Touched(why, collider.Object());
  return true;
}

bool Autoplayer::ScrollCameraToward(const engine::Collider2D& collider, double now) {
  const engine::Camera* camera = engine::Camera::Main();
  // The pause is set by BeforeFrame after a drag that did not move the camera.
  if (!camera || now < scrollPausedUntil_) return false;
  const float h = static_cast<float>(engine::Screen::Height());
  const float w = static_cast<float>(engine::Screen::Width());
  const float targetY = camera->WorldToScreen(engine::Vec3(collider.Bounds().Center())).y;
  // The shift is how far the finger must travel to bring the target to mid-height. On a 960 pixel
  // screen a target at 200 gives 280, dragged from 340 to 620. One at -300 would need 780, is held
  // to 384, and later looks cover the rest.
  float shift = std::clamp(h * 0.5f - targetY, -h * kMaxDragShare, h * kMaxDragShare);
  // Near the middle already: what keeps it out of reach is not the view.
  if (std::abs(shift) < h * kMinDragShare) return false;
  // Start where the press reaches the world (not the UI), half the stroke away from the middle.
  for (float fx : {0.5f, 0.3f, 0.7f}) {
    const engine::Vec2 from{w * fx, h * 0.5f - shift * 0.5f};
    const engine::Vec2 to{w * fx, h * 0.5f + shift * 0.5f};
    engine::EventSystem* events = engine::EventSystem::Current();
    // Something of the UI lies under this starting point and would catch the press, so the next
    // column is tried.
    if (events && events->Raycast(from)) continue;
    if (!finger_.Drag(from, to, kDragMoveFrames, kDragRestFrames)) return false;
    ++counts_.cameraDrags;
    dragged_ = true;
    // BeforeFrame feeds the gesture's first step only after Decide returns, so this is still the
    // height from before the drag.
    cameraYBeforeDrag_ = camera->Object()->Position().y;
    Touched("drag the camera", nullptr);
    return true;
  }
  return false;
}

// The dish panels are closed by a tap on a spot where nothing else would react. MayTouch is not
// asked, so closing is never held back by a rest.
bool Autoplayer::ClosePanel() {
  engine::Vec2 at;
  if (!AutoplayerEyes::EmptyPoint(at) || !finger_.Tap(at)) return false;
  Touched("close the dish panel", nullptr);
  return true;
}

bool Autoplayer::ClosePopup(engine::SceneObject* popup) {
  // Popups are closed by different button classes; the match is on the start of the class name or
  // on the one that declines an offer. Without such a component the popup stays open and the look
  // ends without a touch.
  engine::Component* exit = AutoplayerEyes::FindComponentIf(
      popup, [](std::string_view name) { return name.starts_with("Exit") || name == "NoThanksButton"; });
  return exit && TapUi(exit->Object(), "close a popup");
}

// Tells whether this act on this target is free to be tried. Rests that have run out are ignored
// here and removed by the next Touched.
bool Autoplayer::MayTouch(const char* why, const engine::SceneObject* target) const {
  if (resting_.empty()) return true;
  const std::string key = TouchKey(why, target);
  for (const auto& [k, until] : resting_)
    if (k == key && now_ < until) return false;
  return true;
}

// Records an accepted gesture and watches for acts that lead nowhere. The same reason and target
// with an unchanged PurchaseSignature raises the count: the first touch makes it 1, the fifth
// makes it 5 and rests the act for 60 seconds. A purchase in between, or any other touch, starts
// the count again at 1.
void Autoplayer::Touched(const char* why, const engine::SceneObject* target) {
  lastAction_ = why;
  lastTarget_ = target ? target->Handle() : engine::ObjectRef{};
  std::erase_if(resting_, [this](const auto& entry) { return entry.second <= now_; });
  std::string key = TouchKey(why, target);
  const int64_t signature = PurchaseSignature();
  if (key == repeatKey_ && signature == repeatSignature_) {
    if (++repeatCount_ >= kRepeatsBeforeRest) {
      engine::LogInfo("mivok - autoplayer: \"" + std::string(why) + "\" changes nothing; resting it");
      resting_.emplace_back(key, now_ + kRestSeconds);
      // Back to zero, so that after the rest the act gets five more touches before it rests again.
      repeatCount_ = 0;
    }
  } else {
    repeatKey_ = std::move(key);
    repeatSignature_ = signature;
    repeatCount_ = 1;
  }
}

// Adds up everything bought so far, so that Touched can tell whether anything was bought between
// two touches. Dishes at levels -1, 0 and 4 give 0 + 1 + 5 = 6; two bought upgrades and a vault
// item at level 2 bring it to 10.
int64_t Autoplayer::PurchaseSignature() {
  int64_t sum = 0;
  if (const RestaurantCtrl* r = RestaurantCtrl::Instance(); r && r->MenuCtrl())
    for (const auto& ref : r->MenuCtrl()->ListDish())
      if (const DishCtrl* dish = ref.Get()) sum += dish->Level() + 1;
  if (const UpgradeCtrl* upgrades = UpgradeCtrl::Instance(); upgrades && upgrades->Upgrade())
    for (const auto& u : upgrades->Upgrade()->Upgrades()) sum += u && u->IsUpgrade() ? 1 : 0;
  if (const VaultCtrl* vault = VaultCtrl::Instance())
    for (const VaultSO* item : vault->Vaults()) sum += item ? item->Level() : 0;
  return sum;
}

// --- ads ----------------------------------------------------------------------------------------------------

bool Autoplayer::AskForAd(engine::SceneObject* button, AdKind kind, double now, const char* why) {
  // The wait begins only once the tap was accepted. From then on Decide touches nothing else until
  // AwaitingAd reports the end of it.
  if (!AutoplayerEyes::IsInteractable(button) || !TapUi(button, why)) return false;
  ++counts_.adsAsked[static_cast<size_t>(kind)];
  waiting_ = Wait::Ad;
  adKind_ = kind;
  adDeadline_ = now + settings_.adPatienceSeconds;
  return true;
}

// The game does not report the reward to the player, so it is read from what the ad changes: a
// boost that runs, an offer popup that has gone, or daily gems no longer on offer.
bool Autoplayer::AdOutcomeSeen(AdKind kind) const {
  const PopupManager* popups = PopupManager::Instance();
  // A popup that is hiding already counts as gone. Decide has checked that a PopupManager exists
  // before this is reached, so a missing one is not mistaken for a paid ad.
  const auto shown = [popups](PopupName name) {
    if (!popups) return false;
    for (const auto& ref : popups->ListPopupOnScene())
      if (const BasePopup* p = ref.Get(); p && p->GetName() == name && Active(p->Object()) && !p->IsHiding())
        return true;
    return false;
  };
  switch (kind) {
    case AdKind::Boost: return BoostCtrl::Instance() && BoostCtrl::Instance()->CurrentTimeBoost() > 0.0f;
    case AdKind::Offline: return !shown(PopupName::OFFLINE);
    case AdKind::Investor: return !shown(PopupName::INVESTOR);
    case AdKind::FreeGem: return !FreeGemsOffered();
  }
  return true;
}

// Returns true only while the answer is still open. A wait that ends, paid or not, is cleared and
// counted here, and false lets the look go on.
bool Autoplayer::AwaitingAd(double now) {
  if (waiting_ != Wait::Ad) return false;
  const size_t k = static_cast<size_t>(adKind_);
  // The reward is looked for before the deadline, so one that arrives late, but before this look,
  // still counts as paid.
  if (AdOutcomeSeen(adKind_)) {
    waiting_ = Wait::None;
    adFailures_[k] = 0;
    ++counts_.adsPaid[k];
    return false;
  }
  // A refusal toast ends the wait at once; otherwise it lasts until the deadline set in AskForAd.
  if (now < adDeadline_ && !AdRefused()) return true;
  waiting_ = Wait::None;
  // Asked again a little later (an ad loads again after each one); after a few refusals in a row the
  // offer is taken without the ad, or the ad-only offers rest for a couple of minutes.
  ++adFailures_[k];
  // With adAttempts at 3, the first and second failure set a retry after 3 seconds and the third
  // one after 120.
  adRetryAt_[k] = now + (adFailures_[k] >= settings_.adAttempts ? kAdRestSeconds : kAdRetrySeconds);
  engine::LogInfo("mivok - autoplayer: an asked-for ad did not pay out");
  return false;
}

// For offers that also have an ending without an ad. It never clears the failures itself; OnPopup
// does so when the offer is claimed plainly or given up, and AwaitingAd when an ad pays.
bool Autoplayer::AdWorthWaitingFor(AdKind kind) const {
  return settings_.watchAds && adFailures_[static_cast<size_t>(kind)] < settings_.adAttempts;
}

// For offers that exist only with an ad. Unlike AdWorthWaitingFor it includes the retry time, and
// it may change the failure count, so it belongs after the cheaper conditions that decide whether
// the offer is wanted.
bool Autoplayer::AdOffered(AdKind kind, double now) {
  if (!settings_.watchAds) return false;
  const size_t k = static_cast<size_t>(kind);
  if (now < adRetryAt_[k]) return false;
  // The retry time has passed, so a full count can only mean that the long rest is over.
  if (adFailures_[k] >= settings_.adAttempts) adFailures_[k] = 0;  // rested: a new round of tries
  return true;
}

bool Autoplayer::AdRefused() const {
  // The game says so with its toast; the player sees it and does not wait for an ad that never comes.
  const ToastSpawner* toasts = ToastSpawner::Instance();
  const engine::SceneObject* holder = toasts ? toasts->Holder() : nullptr;
  // The holder is tested in the loop condition, so without a spawner or holder the answer is
  // simply no.
  for (size_t i = 0; holder && i < holder->ChildCount(); ++i) {
    const engine::SceneObject* o = holder->Child(i);
    // Inactive toasts are passed over, as the text they still hold may come from an earlier
    // message.
    const Toast* toast = Active(o) ? o->GetComponent<Toast>() : nullptr;
    if (toast && toast->Text() && toast->Text()->GetText() == kAdNotReady) return true;
  }
  return false;
}

// --- lookups --------------------------------------------------------------------------------------------------

engine::SceneObject* Autoplayer::Cached(const engine::Scene& scene, engine::ObjectRef& ref, const char* name) {
  // The reference is used as long as its object lives; once it is gone, the scene is searched by
  // name again. The object may be inactive, which is why Decide tests it with Active.
  if (engine::SceneObject* o = ref.Get()) return o;
  engine::SceneObject* o = scene.Find(name, true);
  if (o) ref = o->Handle();
  return o;
}

engine::SceneObject* Autoplayer::Home(const engine::Scene& scene) {
  if (engine::SceneObject* o = home_.Get()) return o;
  if (engine::Component* c = AutoplayerEyes::FindComponent(scene, "HomePopup")) {
    home_ = c->Object()->Handle();
    // The remembered entries belonged to the previous overlay, so they are dropped together with
    // it.
    homeEntries_.clear();
    return c->Object();
  }
  return nullptr;  // no home overlay yet: lookups search the whole scene
}

engine::SceneObject* Autoplayer::OnHome(const engine::Scene& scene, const char* name) {
  engine::SceneObject* home = Home(scene);
  if (!home) return nullptr;
  for (auto it = homeEntries_.begin(); it != homeEntries_.end(); ++it)
    if (std::string_view(it->first) == name) {
      // An entry that lives but is hidden gives null without a new search, so callers can take any
      // result as showing.
      if (engine::SceneObject* o = it->second.Get()) return Active(o) ? o : nullptr;
      homeEntries_.erase(it);  // gone with its overlay: found again below
      break;
    }
  // Hidden controls are remembered too, and only the return value depends on whether they are
  // active.
  engine::SceneObject* found = AutoplayerEyes::FindControlAnywhere(home, name);
  if (!found) return nullptr;  // not in this overlay: looked for again next time
  homeEntries_.emplace_back(name, found->Handle());
  return Active(found) ? found : nullptr;
}

BasePopup* Autoplayer::TopPopup(const PopupManager& popups) {
  BasePopup* top = nullptr;
  for (const auto& ref : popups.ListPopupOnScene()) {
    BasePopup* p = ref.Get();
    if (!p || !Active(p->Object())) continue;
    // Of the active popups the one latest among its siblings is taken as the top; on equal indices
    // the one listed first stays.
    if (!top || p->Object()->SiblingIndex() > top->Object()->SiblingIndex()) top = p;
  }
  return top;
}
