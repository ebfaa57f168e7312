#pragma once
// What one simulated play-through produced: a record per restaurant reached, the sampled curves and
// the totals. Game times are seconds of the scene's game time since the start; -1 = never reached.
#include <cstdint>
#include <string>
#include <vector>

#include "game/autoplayer/Autoplayer.h"

// The player's purse and the process at one moment.
struct SimulationSnapshot {
  double time = -1.0;
  double gold = 0.0;
  double gems = 0.0;
  long residentKb = 0;
  size_t sceneObjects = 0;       // every object of the scene
  size_t restaurantObjects = 0;  // those of the current restaurant's tree (the rest: pools, UI, controllers)
};

struct RestaurantRun {
  int city = 0;
  int index = 0;
  std::string name;
  std::string cityName;
  double arrived = 0.0;            // built (the start of the run for the first one)
  SimulationSnapshot opened;       // the opening popup's button pressed: customers start
  SimulationSnapshot finished;     // every upgrade bought and every dish at its maximum level
  SimulationSnapshot canRenovate;  // the next restaurant became affordable as well
  SimulationSnapshot renovated;    // the renovation was confirmed
  double peakMenuGoldPerMinute = 0.0;
  // The longest stretch of game time, from the opening, with nothing gold could buy (no dish unlock or
  // level-up, no upgrade, no renovation affordable), up to the renovation or the finish.
  double longestDry = 0.0;
  // Gold earned per game second (offline gold left out) over the first pace window after the opening,
  // and over the last one before the renovation; -1 = not measured.
  double arrivalPace = -1.0;
  double departurePace = -1.0;
  // Game seconds from the arrival until the pace over a window first reached the previous
  // restaurant's departure pace; -1 = never (or no previous restaurant).
  double caughtUp = -1.0;
  // Absences paid in this restaurant: the offline gold credited, and what the same paid minutes earn
  // live at the pace held when the player left.
  int absences = 0;
  double offlinePaid = 0.0;
  double offlineLive = 0.0;
  int64_t frames = 0;
  double wallSeconds = 0.0;  // wall time spent stepping frames of this restaurant

  // Game seconds spent in it: from its arrival to the renovation, or to its finish when it was not
  // left (the last of a city); -1 when neither happened.
  double Stay() const {
    const double end = renovated.time >= 0 ? renovated.time : finished.time;
    return end >= 0 ? end - arrived : -1.0;
  }
};

struct CurvePoint {
  double time = 0.0;
  int restaurant = 0;  // position in the run's list of restaurants
  double gold = 0.0;
  double gems = 0.0;
  double menuGoldPerMinute = 0.0;    // MenuCtrl::GetAllProfit: the menu cooked back to back
  double earnedGoldPerMinute = 0.0;  // gold actually gained over the last sample period
  long residentKb = 0;
};

struct SimulationResult {
  std::vector<RestaurantRun> restaurants;
  std::vector<CurvePoint> curve;
  bool completed = false;  // the goal of the run was reached
  bool stalled = false;    // nothing was bought for the stall period
  std::string failure;     // why the run stopped short, when it did
  double endTime = 0.0;
  int64_t frames = 0;
  double wallSeconds = 0.0;
  int absences = 0;
  double awaySeconds = 0.0;
  AutoplayerCounts counts;
  int64_t taps = 0;
  int64_t drags = 0;
};
