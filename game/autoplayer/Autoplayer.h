#pragma once
// A keen player for the fast-forward simulator and the end-to-end tests. It plays the real game scene
// only through the pointer path a finger uses: it looks at what is on screen (AutoplayerEyes) and
// taps or drags with one finger (AutoplayerFinger), so every purchase goes through the game's own
// buttons, panels and tap handling. It reads the game's state only to decide, as a player reads the
// counters and price tags.
//
// How it plays, in order of precedence at each look (one look every `thinkSeconds` of game time):
//   - while an ad it asked for runs, it waits (the ad covers the screen);
//   - the loading screen: tap to play; a running tutorial: the step it asks for;
//   - the topmost popup: open the new restaurant, take offline gold and investor gifts doubled or
//     paid by an ad, renovate, buy upgrades, vault items and the daily gems, start a boost, close
//     what it has no use for;
//   - an open dish panel: level the dish up or unlock it while that is the best buy, else close it;
//   - the restaurant: tap investors, staff boxes and tips (looked for every `glanceSeconds`), start a
//     boost when none runs, renovate as soon as it can (confirming the move), travel on to the next
//     city once the map offers it (when `travel` is set), fetch the daily gems, open the vault when a
//     gem purchase is affordable, then spend gold: a dish unlock first, else the cheapest affordable
//     dish level-up or upgrade.
// World objects off screen, or on it but under the overlay's bars, are brought in reach by dragging
// the camera (not one already near the middle: what covers it there is no bar). A touch that changes
// nothing (the same purpose on the same object five times running with nothing bought in between) is
// not tried again for a minute, so a control that does not answer never holds the player for ever.
//
// Contract: call BeforeFrame once between every two frames (after engine::Input::BeginFrame, before
// the step); it feeds at most one touch event per frame. Deterministic: the same scene and the same
// frames give the same taps.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/autoplayer/AutoplayerFinger.h"

namespace engine {
class Collider2D;
class Scene;
class SceneObject;
}  // namespace engine
class BasePopup;
class DishCtrl;
class PopupManager;
class Upgrade;
class VaultSO;

struct AutoplayerSettings {
  double thinkSeconds = 0.35;       // pause between two decisions that led to a touch
  double idleSeconds = 0.5;         // pause after a look that found nothing to do
  double glanceSeconds = 2.0;       // how often the restaurant is searched for tips, boxes and investors
  bool watchAds = true;             // take the rewarded offers
  double adPatienceSeconds = 12.0;  // longest wait for an asked-for ad to pay out
  int adAttempts = 3;               // refused ads in a row after which an offer is taken without one
  bool travel = false;              // travel on to the next city when the map offers it
};

// What the player did, by purpose (touches, not outcomes: the simulator checks outcomes itself).
enum class AdKind { Boost, Offline, Investor, FreeGem };
struct AutoplayerCounts {
  int64_t tips = 0;
  int64_t boxes = 0;
  int64_t investors = 0;
  int64_t dishTaps = 0;
  int64_t dishUnlockTaps = 0;
  int64_t dishLevelTaps = 0;
  int64_t upgradeTaps = 0;
  int64_t vaultTaps = 0;
  int64_t goldPackTaps = 0;
  int64_t renovateTaps = 0;
  int64_t offlineClaims = 0;
  int64_t cameraDrags = 0;
  int64_t listDrags = 0;
  std::array<int64_t, 4> adsAsked{};
  std::array<int64_t, 4> adsPaid{};
};

class Autoplayer {
 public:
  explicit Autoplayer(AutoplayerSettings settings = {}) : settings_(settings) {}

  void BeforeFrame(engine::Scene& scene);
  // Nothing under way: the finger is up and no asked-for ad is running (an absence may begin).
  bool Idle() const { return !finger_.Busy() && waiting_ == Wait::None; }
  // Lifts the finger and forgets the ad it waits for (the player leaves).
  void Leave();

  const AutoplayerCounts& Counts() const { return counts_; }
  const AutoplayerFinger& Finger() const { return finger_; }
  const AutoplayerSettings& Settings() const { return settings_; }
  // What the last touch was for, for the simulator's log.
  const std::string& LastAction() const { return lastAction_; }
  // The object the last touch was aimed at (empty for drags and panel closing, or once it is gone).
  engine::SceneObject* LastTarget() const { return lastTarget_.Get(); }
  // A count that every purchase in the current restaurant raises and nothing lowers (dish levels,
  // bought upgrades, vault levels): a change means something was bought.
  static int64_t PurchaseSignature();

 private:
  enum class Wait { None, Ad };
  struct Purchase {
    enum class Kind { None, Unlock, Level, Upgrade } kind = Kind::None;
    DishCtrl* dish = nullptr;
    const Upgrade* upgrade = nullptr;
    double cost = 0.0;
  };
  struct VaultBuy {
    enum class Kind { None, Unlock, Upgrade } kind = Kind::None;
    size_t slot = 0;
    double cost = 0.0;
  };

  bool Decide(engine::Scene& scene, double now);
  bool FollowTutorial(engine::Scene& scene, BasePopup* top);
  bool OnPopup(engine::Scene& scene, BasePopup& popup, double now);
  bool OnUpgradePopup(engine::SceneObject* popup);
  bool OnVaultPopup(engine::SceneObject* popup);
  bool OnDetailVaultPopup(engine::SceneObject* popup);
  bool OnShopPopup(engine::SceneObject* popup, double now);
  bool OnInfoPanel(engine::SceneObject* panel);
  bool OnUnlockPanel(engine::SceneObject* panel);
  bool AtHome(engine::Scene& scene, double now);
  bool TapWorldThings(engine::Scene& scene, double now);
  bool GoToDish(DishCtrl* dish, double now);

  Purchase BestPurchase(bool upgradesReachable) const;
  VaultBuy BestVaultBuy() const;
  bool FreeGemsOffered() const;
  bool WantsGoldPack() const;

  // Touches. Each returns true when the finger was set going.
  bool TapUi(engine::SceneObject* object, const char* why);
  bool TapNamed(engine::SceneObject* root, const char* name, const char* why);
  bool TapClass(engine::SceneObject* root, const char* className, const char* why);
  bool TapHome(const engine::Scene& scene, const char* name, const char* why);
  bool TapWorld(const engine::Collider2D& collider, const char* why);
  bool ScrollCameraToward(const engine::Collider2D& collider, double now);
  bool ClosePanel();
  bool ClosePopup(engine::SceneObject* popup);
  bool AskForAd(engine::SceneObject* button, AdKind kind, double now, const char* why);
  bool AdOutcomeSeen(AdKind kind) const;
  bool AwaitingAd(double now);
  bool AdRefused() const;  // the "Ad is not ready" toast is up
  // Ads in a popup that waits: still worth asking for (fewer refusals in a row than allowed).
  bool AdWorthWaitingFor(AdKind kind) const;
  // Ad-only offers (boost, daily gems): may be asked for now.
  bool AdOffered(AdKind kind, double now);
  // The repeat guard around every touch: false when this purpose on this object is resting.
  bool MayTouch(const char* why, const engine::SceneObject* target) const;
  void Touched(const char* why, const engine::SceneObject* target);

  // Found once by name (inactive ones too) and kept while the object lives.
  static engine::SceneObject* Cached(const engine::Scene& scene, engine::ObjectRef& ref, const char* name);
  engine::SceneObject* Home(const engine::Scene& scene);
  // An entry of the home overlay when it is shown (found once, inactive ones too, and kept).
  engine::SceneObject* OnHome(const engine::Scene& scene, const char* name);
  static BasePopup* TopPopup(const PopupManager& popups);

  AutoplayerSettings settings_;
  AutoplayerFinger finger_;
  AutoplayerCounts counts_;
  std::string lastAction_;
  engine::ObjectRef lastTarget_;
  double now_ = 0.0;
  std::string repeatKey_;
  int repeatCount_ = 0;
  int64_t repeatSignature_ = 0;
  std::vector<std::pair<std::string, double>> resting_;  // touch keys and the game time they may return
  double nextLook_ = 0.0;
  double nextGlance_ = 0.0;
  Wait waiting_ = Wait::None;
  AdKind adKind_ = AdKind::Boost;
  double adDeadline_ = 0.0;
  std::array<int, 4> adFailures_{};
  std::array<double, 4> adRetryAt_{};
  engine::Ref<DishCtrl> dishTarget_;
  VaultSO* vaultTarget_ = nullptr;
  // A camera drag that did not move the camera (the boundary) pauses scrolling for a while.
  double scrollPausedUntil_ = 0.0;
  bool dragged_ = false;
  float cameraYBeforeDrag_ = 0.0f;
  engine::ObjectRef home_;
  std::vector<std::pair<const char*, engine::ObjectRef>> homeEntries_;
  engine::ObjectRef infoPanel_;
  engine::ObjectRef unlockPanel_;
};
