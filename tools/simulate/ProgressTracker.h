#pragma once
// Watches a simulated play-through and writes its SimulationResult: a record per restaurant with
// the game time, gold, gems and resident memory at each milestone (opened, finished, renovation
// possible, renovated), the sampled curves, and whether the run reached its goal or stalled.
//
// It only observes: it reads the game's controllers and listens to two of its events (the opening
// popup's button and the gold total); it never changes the game.
//
// Pace: gold earned per game second over kPaceWindow, offline gold left out (the simulation says when
// an absence ends; the next credit of the offline claim, plain or doubled, is set apart as offline pay
// and compared with what the same paid minutes earn at the pace held when the player left). Slumps:
// from the opening to the renovation (or the finish of a city's last restaurant), a stretch begins at a
// check that finds nothing gold can buy and nothing bought since the last one, and ends at the first
// check that finds something affordable or bought.
//
// Contract: Frame once after every frame; Check about once a game second; Sample on the sample
// period; TakeCurve once the run is over. Milestones are therefore placed to within a second of
// game time.
//
// Samples go to a temporary file while the run lasts and into the result's curve only at its end, so
// the run's resident memory stays flat however long it plays (in memory the curve grew by 56 bytes a
// sample, about 20 KiB an hour of game time at the default period).
#include <cstdint>
#include <cstdio>
#include <deque>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "tools/simulate/SimulationResult.h"

namespace engine {
class Scene;
}
class RestaurantCtrl;

class ProgressTracker {
 public:
  // `renovationGoal` < 0: the goal is the last restaurant of city number `cities` finished (the first
  // city for 1); otherwise that many renovations done and the restaurant reached by the last one opened.
  ProgressTracker(SimulationResult& result, int renovationGoal, double stallSeconds, int cities = 1);
  ~ProgressTracker();
  ProgressTracker(const ProgressTracker&) = delete;
  ProgressTracker& operator=(const ProgressTracker&) = delete;

  static constexpr double kPaceWindow = 120.0;

  void Frame(double wallSeconds);
  void Check(engine::Scene& scene);
  void Sample(engine::Scene& scene);
  // Moves the samples taken so far into the result's curve, in order.
  void TakeCurve();

  bool Done() const { return done_; }
  bool Stalled() const { return stalled_; }
  // A restaurant was left without passing all of its milestones (see Result().failure).
  bool Failed() const { return failed_; }
  // Game seconds since the last purchase of any kind.
  double SinceProgress(double now) const { return now - lastProgress_; }
  // The last action of the player, for the stall message.
  void SetLastAction(const std::string* action) { lastAction_ = action; }
  // The player is back after `seconds` away: the offline claim about to be offered is offline pay.
  void AbsenceEnded(double seconds);

 private:
  RestaurantRun* Current();
  void DetectRestaurant(engine::Scene& scene);
  void OpenedHandler();
  SimulationSnapshot Snap(const engine::Scene& scene) const;
  int64_t ProgressSignature() const;
  void GoldChanged(double total);
  void TrackPaceAndSlumps(RestaurantRun& run, double now, bool bought);
  // Gold earned per second over the window that ends now (shorter early in a restaurant).
  double TrailingPace(double now) const;

  SimulationResult& result_;
  int renovationGoal_;
  int cities_;
  double stallSeconds_;
  engine::Ref<RestaurantCtrl> restaurant_;
  engine::ScopedConnection opened_;
  engine::ScopedConnection gold_;
  engine::Scene* scene_ = nullptr;
  bool done_ = false;
  bool stalled_ = false;
  bool failed_ = false;
  int64_t signature_ = -1;
  double lastProgress_ = 0.0;
  double lastGold_ = 0.0;
  double earned_ = 0.0;  // gold gained since the last sample
  double lastSample_ = 0.0;
  double earnedTotal_ = 0.0;                           // gold earned in play since the start, offline pay left out
  std::deque<std::pair<double, double>> paceSamples_;  // (game time, earnedTotal_) at each check
  double openedEarned_ = 0.0;                          // earnedTotal_ at the current restaurant's opening
  double dryStart_ = -1.0;  // game time the current stretch with nothing to buy began; -1: none
  bool offlinePending_ = false;
  double offlineLivePace_ = 0.0;
  double offlineMinutes_ = 0.0;
  const std::string* lastAction_ = nullptr;
  std::FILE* spool_ = nullptr;  // samples not yet in the curve; nullptr: they go there at once
  size_t spooled_ = 0;
};
