/*
 * Polls the live controllers and handles two events to fill a SimulationResult. Check drives most
 * of it: DetectRestaurant appends a record when a new RestaurantCtrl is live, Snap stamps the
 * milestones, TrackPaceAndSlumps updates the rates, and then the run is judged stalled, failed or
 * done. GoldChanged feeds two separate sums: earned_, which Sample turns into a rate and clears,
 * and earnedTotal_, which the pace figures read. Per-restaurant figures go to the last record
 * through Current(), so a new restaurant has to be detected before anything is written about it.
 */
#include "tools/simulate/ProgressTracker.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/core/Scene.h"
#include "game/autoplayer/Autoplayer.h"
#include "game/core/GameManager.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/CitySO.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/OpenButton.h"
#include "tools/simulate/ResidentMemory.h"

namespace {
// Counts the object itself and its whole subtree, so a childless object gives 1.
size_t CountObjects(const engine::SceneObject& o) {
  size_t n = 1;
  for (size_t i = 0; i < o.ChildCount(); ++i) n += CountObjects(*o.Child(i));
  return n;
}

const MenuCtrl* Menu() {
  const RestaurantCtrl* r = RestaurantCtrl::Instance();
  return r ? r->MenuCtrl() : nullptr;
}
// Something gold buys now: a dish unlock or level-up, an upgrade, or the renovation.
bool AnythingAffordable() {
  // Without a gold controller the purse counts as empty. A dish with a negative level is still
  // locked and is considered whatever IsMaxLevel says.
  const double gold = GoldCtrl::Instance() ? GoldCtrl::Instance()->Value() : 0.0;
  if (const MenuCtrl* menu = Menu())
    for (const auto& ref : menu->ListDish())
      if (const DishCtrl* dish = ref.Get();
          dish && (dish->Level() < 0 || !dish->IsMaxLevel()) && dish->CanUnlockOrUpgrade(gold))
        return true;
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  return upgrades && (upgrades->CheckUpgrade(gold) || upgrades->CanRenovate());
}
}  // namespace

ProgressTracker::ProgressTracker(SimulationResult& result, int renovationGoal, double stallSeconds, int cities)
    : result_(result),
      renovationGoal_(renovationGoal),
      cities_(cities),
      stallSeconds_(stallSeconds),
      spool_(std::tmpfile()) {
  // Both handlers capture this, so the tracker has to stay at one address while it is subscribed.
  opened_ = OpenButton::OnOpenRestaurant.Subscribe([this] { OpenedHandler(); });
  gold_ = GoldCtrl::OnGoldChanged.Subscribe([this](double total) { GoldChanged(total); });
}

// Works from differences between totals. A purchase only lowers the baseline: 100 to 40 to 55
// counts as 15 earned. Offline pay is recognised by its exact amount, returns early and so reaches
// earned_ but not earnedTotal_.
void ProgressTracker::GoldChanged(double total) {
  const double gain = total - lastGold_;
  lastGold_ = total;
  if (gain <= 0) return;
  earned_ += gain;
  if (offlinePending_ && scene_) {
    const engine::SceneObject* holder = scene_->FindWithTag(OfflineCtrl::kTag);
    const OfflineCtrl* offline = holder ? holder->GetComponent<OfflineCtrl>() : nullptr;
    const double claim = offline ? offline->GoldClaim() : -1.0;
    if (claim > 0 && (gain == claim || gain == claim * Constant::MULTI_GOLD_ADS)) {
      offlinePending_ = false;
      if (RestaurantRun* run = Current()) {
        ++run->absences;
        run->offlinePaid += gain;
        // Pace is per second and the paid time is in minutes: 2 gold per second over 30 paid
        // minutes would have earned 3600 live.
        run->offlineLive += offlineLivePace_ * offlineMinutes_ * 60.0;
      }
      return;
    }
  }
  earnedTotal_ += gain;
}

void ProgressTracker::AbsenceEnded(double seconds) {
  offlinePending_ = true;
  offlineLivePace_ = scene_ ? TrailingPace(scene_->Time()) : 0.0;
  offlineMinutes_ = OfflineCtrl::PaidMinutes(seconds);
}

// Average since the oldest sample kept: with (180 s, 1000 gold) in front, a total of 1600 at 300 s
// gives 5 gold per second. It is 0 when there is no sample or no time has passed, which also
// avoids dividing by zero.
double ProgressTracker::TrailingPace(double now) const {
  if (paceSamples_.empty()) return 0.0;
  const auto& [since, earnedThen] = paceSamples_.front();
  return now > since ? (earnedTotal_ - earnedThen) / (now - since) : 0.0;
}

void ProgressTracker::TrackPaceAndSlumps(RestaurantRun& run, double now, bool bought) {
  // Trimming looks at the second sample, so the front stays the newest one at or before the
  // window's start. With checks at 179, 180 and 181 s and now at 300 s, 179 is dropped and 180
  // stays, giving a full 120 s window.
  paceSamples_.emplace_back(now, earnedTotal_);
  while (paceSamples_.size() > 1 && paceSamples_[1].first <= now - kPaceWindow) paceSamples_.pop_front();
  if (run.opened.time < 0) return;
  const double sinceOpening = now - run.opened.time;
  // Set once, at the first check at least a full window after the opening, and divided by the time
  // really elapsed, which may slightly exceed the window.
  if (run.arrivalPace < 0 && sinceOpening >= kPaceWindow)
    run.arrivalPace = (earnedTotal_ - openedEarned_) / sinceOpening;
  const RestaurantRun* previous =
      result_.restaurants.size() >= 2 ? &result_.restaurants[result_.restaurants.size() - 2] : nullptr;
  // Waiting a full window after the opening keeps a short early burst from counting as having
  // caught up. Unlike the pace, the result is measured from the arrival.
  if (previous && previous->departurePace > 0 && run.caughtUp < 0 && sinceOpening >= kPaceWindow &&
      TrailingPace(now) >= previous->departurePace)
    run.caughtUp = now - run.arrived;

  const GameManager* game = GameManager::Instance();
  // After the renovation, or the finish when no restaurant follows, having nothing to buy is
  // expected. This makes dry false, which also closes and records a stretch still open.
  const bool over = run.renovated.time >= 0 || (run.finished.time >= 0 && game && !game->RestaurantSOAfter());
  const bool dry = !over && !bought && !AnythingAffordable();
  if (dry && dryStart_ < 0) dryStart_ = now;
  if (!dry && dryStart_ >= 0) {
    run.longestDry = std::max(run.longestDry, now - dryStart_);
    dryStart_ = -1.0;
  }
}

RestaurantRun* ProgressTracker::Current() {
  return result_.restaurants.empty() ? nullptr : &result_.restaurants.back();
}

// The restaurant's objects are counted in the scene total too; the report subtracts one from the
// other. Both counts walk object trees, so this belongs at milestones, not in every frame.
SimulationSnapshot ProgressTracker::Snap(const engine::Scene& scene) const {
  SimulationSnapshot s;
  s.time = scene.Time();
  s.gold = GoldCtrl::Instance() ? GoldCtrl::Instance()->Value() : 0.0;
  s.gems = GemCtrl::Instance() ? GemCtrl::Instance()->Value() : 0.0;
  s.residentKb = ResidentMemory::Kilobytes();
  for (size_t i = 0; i < scene.RootCount(); ++i) s.sceneObjects += CountObjects(*scene.Root(i));
  if (const RestaurantCtrl* r = RestaurantCtrl::Instance()) s.restaurantObjects = CountObjects(*r->Object());
  return s;
}

// Frames before the first restaurant is detected count only towards the whole run.
void ProgressTracker::Frame(double wallSeconds) {
  ++result_.frames;
  result_.wallSeconds += wallSeconds;
  if (RestaurantRun* run = Current()) {
    ++run->frames;
    run->wallSeconds += wallSeconds;
  }
}

void ProgressTracker::DetectRestaurant(engine::Scene& scene) {
  scene_ = &scene;
  RestaurantCtrl* live = RestaurantCtrl::Instance();
  // With no live controller, as between two restaurants, the last record stays current.
  if (!live || live == restaurant_.Get()) return;
  restaurant_ = engine::Ref<RestaurantCtrl>(live);
  // Closes an open dry stretch on the restaurant being left. It must precede push_back, after
  // which Current() is the new record.
  if (RestaurantRun* left = Current(); left && dryStart_ >= 0)
    left->longestDry = std::max(left->longestDry, scene.Time() - dryStart_);
  RestaurantRun run;
  run.city = Prefs::City();
  run.index = Prefs::Restaurant();
  run.name = live->RestaurantSO() ? live->RestaurantSO()->RestaurantName() : live->Object()->Name();
  if (const GameManager* game = GameManager::Instance();
      game && game->CitySO() && run.city >= 0 && run.city < static_cast<int>(game->CitySO()->Cities().size()))
    run.cityName = game->CitySO()->Cities()[static_cast<size_t>(run.city)].CityName();
  run.arrived = scene.Time();
  result_.restaurants.push_back(run);
  paceSamples_.clear();
  dryStart_ = -1.0;
  // Rebases the gold total, so a purse that differs in the new restaurant is not taken for a gain.
  if (GoldCtrl::Instance()) lastGold_ = GoldCtrl::Instance()->Value();
}

// The button can be pressed before the next Check has noticed the new restaurant, so detection
// runs here first; otherwise the opening could be credited to the previous record. Only the first
// press per restaurant counts, and presses before the first Check are ignored for want of a scene.
void ProgressTracker::OpenedHandler() {
  if (!scene_) return;
  DetectRestaurant(*scene_);
  RestaurantRun* run = Current();
  if (run && run->opened.time < 0) {
    run->opened = Snap(*scene_);
    openedEarned_ = earnedTotal_;
  }
}

// The restaurant count weighs a million, so an arrival changes the value too: a third restaurant
// with a purchase signature of 42 gives 3000042.
int64_t ProgressTracker::ProgressSignature() const {
  // Every purchase raises one of these counts, and none of them ever falls within a restaurant.
  return static_cast<int64_t>(result_.restaurants.size()) * 1000000 + Autoplayer::PurchaseSignature();
}

void ProgressTracker::Check(engine::Scene& scene) {
  DetectRestaurant(scene);
  RestaurantRun* run = Current();
  // Once an outcome is set, later calls leave it and the milestones alone.
  if (!run || done_ || stalled_ || failed_) return;
  const double now = scene.Time();

  const bool moved = Prefs::City() != run->city || Prefs::Restaurant() != run->index;
  const int64_t signature = ProgressSignature();
  // signature_ starts at -1, so the first check with a restaurant counts as progress and starts
  // the stall timer.
  const bool bought = signature != signature_;
  // The saved city or index has moved on while the old restaurant is still the current record.
  // This is where renovated gets stamped; if the new controller is detected first, the old record
  // keeps a gap and the milestone test below fails.
  if (run->renovated.time < 0 && moved) {
    // Confirmed within the second in which it became possible (which needs the finish): all at once.
    if (run->finished.time < 0) run->finished = Snap(scene);
    if (run->canRenovate.time < 0) run->canRenovate = Snap(scene);
    run->renovated = Snap(scene);
    run->departurePace = TrailingPace(now);
  }
  if (run->renovated.time < 0) {
    const RestaurantCtrl* live = RestaurantCtrl::Instance();
    const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
    const MenuCtrl* menu = Menu();
    // The upgrade controller must hold this restaurant's list: an unloaded list counts as all bought.
    const bool listLoaded =
        live && upgrades && live->RestaurantSO() && upgrades->Upgrade() == live->RestaurantSO()->Upgrade();
    if (run->finished.time < 0 && listLoaded && menu && upgrades->CheckAllUpgrade() && menu->IsAllDishMaxLevel())
      run->finished = Snap(scene);
    if (run->canRenovate.time < 0 && listLoaded && upgrades->CanRenovate()) run->canRenovate = Snap(scene);
    if (menu) run->peakMenuGoldPerMinute = std::max(run->peakMenuGoldPerMinute, menu->GetAllProfit());
  }
  TrackPaceAndSlumps(*run, now, bought);

  if (bought) {
    signature_ = signature;
    lastProgress_ = now;
  } else if (now - lastProgress_ >= stallSeconds_) {
    stalled_ = true;
    result_.stalled = true;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%g", stallSeconds_ / 60.0);
    result_.failure = std::string("nothing was bought for ") + minutes + " minutes of game time in " + run->name +
                      (lastAction_ && !lastAction_->empty() ? " (the player's last touch: " + *lastAction_ + ")" : "");
  }

  // Goal 2 needs a third record that has been opened; goal 0 needs only the first opening.
  if (renovationGoal_ >= 0) {
    done_ = static_cast<int>(result_.restaurants.size()) > renovationGoal_ && run->opened.time >= 0;
    // Every restaurant left on the way must have passed each of its milestones in order.
    for (size_t i = 0; done_ && i + 1 < result_.restaurants.size(); ++i) {
      const RestaurantRun& left = result_.restaurants[i];
      const double times[] = {left.arrived, left.opened.time, left.finished.time, left.canRenovate.time,
                              left.renovated.time};
      // Equal times pass, since several milestones can be stamped in one check. An unreached one
      // is negative, hence earlier than the one before it, and fails.
      for (size_t k = 1; k < std::size(times); ++k)
        if (times[k] < times[k - 1]) {
          done_ = false;
          failed_ = true;  // the run ends here: it cannot become right later
          result_.failure = left.name +
                            " was left without passing every milestone (opened, finished, "
                            "renovation possible, renovated) in order";
        }
    }
  } else {
    const GameManager* game = GameManager::Instance();
    done_ = run->finished.time >= 0 && run->renovated.time < 0 && game && !game->RestaurantSOAfter() &&
            run->city >= cities_ - 1;
  }
  result_.completed = done_;
}

void ProgressTracker::Sample(engine::Scene& scene) {
  CurvePoint p;
  p.time = scene.Time();
  p.restaurant = static_cast<int>(result_.restaurants.size()) - 1;
  p.gold = GoldCtrl::Instance() ? GoldCtrl::Instance()->Value() : 0.0;
  p.gems = GemCtrl::Instance() ? GemCtrl::Instance()->Value() : 0.0;
  if (const MenuCtrl* menu = Menu()) p.menuGoldPerMinute = menu->GetAllProfit();
  const double span = p.time - lastSample_;
  // 50 gold over a 10 s span gives 300 per minute. Offline pay is included here, unlike in the
  // pace figures.
  p.earnedGoldPerMinute = span > 0 ? earned_ * 60.0 / span : 0.0;
  p.residentKb = ResidentMemory::Kilobytes();
  earned_ = 0.0;
  lastSample_ = p.time;
  // Points are stored as raw bytes, so CurvePoint must stay trivially copyable. A failed write
  // leaves spooled_ unchanged, so a partial record at the end is never read back.
  if (spool_ && std::fwrite(&p, sizeof p, 1, spool_) == 1) {
    ++spooled_;
    return;
  }
  TakeCurve();  // no file to hold it (or it is full): keep the order, hold the rest in memory
  result_.curve.push_back(p);
}

// Rewinding switches the stream from writing to reading. Afterwards spool_ is null, so another
// call does nothing and later samples go straight to the curve.
void ProgressTracker::TakeCurve() {
  if (!spool_) return;
  std::rewind(spool_);
  result_.curve.reserve(result_.curve.size() + spooled_);
  CurvePoint p;
  for (size_t i = 0; i < spooled_ && std::fread(&p, sizeof p, 1, spool_) == 1; ++i) result_.curve.push_back(p);
  std::fclose(spool_);
  spool_ = nullptr;
  spooled_ = 0;
}

// Covers a run that ended without TakeCurve. It writes to result_, which must therefore outlive
// the tracker.
ProgressTracker::~ProgressTracker() { TakeCurve(); }
