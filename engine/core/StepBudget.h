#pragma once
// How many fixed game steps a host runs for each frame the display shows, when the display's rate is
// not the game's (the browser calls once per animation frame: 60, 90, 120, 144 Hz...). Real time is
// added to a budget and spent in whole steps, rounded to the nearest step (the remainder is kept), so
// the game runs at real speed on any rate: at 120 Hz every other frame steps, at 30 Hz each frame steps
// twice, and a frame a little early or late (timer jitter) still steps once at 60 Hz.
// A slow frame catches up at most `maxSteps` steps (the rest is dropped, never owed); a gap longer
// than `maxGap` (a page or app that was away) steps once and starts afresh: time away is the game's
// offline time, not something to run through.
namespace engine {

class StepBudget {
 public:
  explicit StepBudget(double step = 1.0 / 60.0, int maxSteps = 4, double maxGap = 0.25)
      : step_(step), maxSteps_(maxSteps), maxGap_(maxGap) {}

  // The steps to run for a frame `realDelta` seconds after the previous one.
  int Advance(double realDelta);
  // Forgets the remainder (after a pause).
  void Reset() { budget_ = 0.0; }
  double Step() const { return step_; }

 private:
  double step_;
  int maxSteps_;
  double maxGap_;
  double budget_ = 0.0;
};

}  // namespace engine
