#pragma once
// The player's lifetime statistics, kept in saved state (Prefs "STAT_…"; renovation leaves them
// alone): total gold earned, dishes served, customers served, renovations, time played and the best
// gold per minute. Each is counted at the one place where the thing happens, which calls in here:
//   GoldEarned     GoldCtrl::GoldValueChange, every gain (served dishes, tips, rewards, offline pay,
//                  gold packs)
//   DishServed     a portion handed to its customer (BaseStaff), with its price
//   TipCollected   a tip pile picked up (TouchCameraCtrl)
//   CustomerServed a customer who received every portion (CustomerCtrl::Done)
//   Renovated      GameManager::Renovate, inside the renovation's held save step
// Time played is the real time of the frames the game runs (a game in the background runs none),
// written once a second and when focus goes. The best gold per minute is the most gold that served
// dishes and tips brought in any 60 s of play (a sliding window of one-second buckets), so a lump
// sum (offline pay, a reward, a gold pack) does not count as pace; a window that began this session
// counts only this session's seconds.
#include <array>
#include <cstddef>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/base/BaseBehaviour.h"

class StatisticsCtrl : public BaseBehaviour {
  ENGINE_REFLECT(StatisticsCtrl)

 public:
  static constexpr int kWindowSeconds = 60;

  static StatisticsCtrl* Instance() { return instance.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnFrame() override;

  void GoldEarned(double gold);
  void DishServed(double price);
  void TipCollected(double gold);
  void CustomerServed();
  void Renovated();
  // Advances the clock by `seconds` of play (OnFrame passes the frame's real time).
  void AddPlayTime(double seconds);
  // Writes the time not yet saved.
  void Flush();

  // The gold of the last 60 s (the current window).
  double WindowGold() const;

 private:
  void Pace(double gold);
  void EndSecond();

  static engine::SceneSingleton<StatisticsCtrl> instance;
  std::array<double, kWindowSeconds> buckets_{};
  size_t bucket_ = 0;
  double secondClock_ = 0.0;  // real seconds into the current bucket
  double unsavedTime_ = 0.0;
};
