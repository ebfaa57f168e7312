#pragma once
// Offline earnings: records when the game loses focus, measures the absence when it comes back, and
// offers the gold in the OFFLINE popup, whose buttons pay it (plain or doubled) and clear the record.
// On the scene object tagged "OfflineCtrl" (kTag), where the popup finds it.
//
//   focus lost:      "TIME_OFFLINE" = now, unless a moment is recorded already (consecutive absences
//                    without a claim count from the first)
//   focus regained (also the launch notification), tutorial done: CheckTimeOffline()
//   first UpgradeCtrl::OnSetUpDone: isSetupDone, then ShowOfflinePopup(); later ones are ignored
//
// CheckTimeOffline: t0 = the record (logged "mivok - timeOffline: {0}"); nothing when t0 <= 0; the cap
// M = trunc(240 × the vault's offline-time factor, in 32-bit float); m = min(whole minutes since t0,
// M); percent = m / M (float); ShowOfflinePopup() once the upgrade list has loaded.
// ShowOfflinePopup: P = the menu's gold per minute; P == 0 or m < 5 clears the record and offers
// nothing (a clock set back gives m <= 0); else claim = round-half-even(P × percent × 18 × the vault's
// offline-earnings factor, in double, left to right), shown when > 0 and no tutorial is showing
// (otherwise the record stays for the next measure).
//
// A cap below one minute would divide by zero: content whose offline-time factor makes it 0 is
// refused when it loads (see the .cpp); should one still arrive, nothing is offered.
//
// Subscriptions while active: engine::Application::OnFocusChanged, TutorialManager::OnTutorialDone,
// and UpgradeCtrl::OnSetUpDone until its first raise.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/base/BaseBehaviour.h"

class OfflineCtrl : public BaseBehaviour {
  ENGINE_REFLECT(OfflineCtrl)

 public:
  static constexpr const char* kTag = "OfflineCtrl";

  void OnActivated() override;
  void OnDeactivated() override;

  void CheckTimeOffline();
  void ShowOfflinePopup();
  // "1h35m/4h": the away time and the cap in TimeUtils::ConvertTimeOffline form.
  std::string GetTime() const;

  void SetupDoneHandler();
  void TutorialDoneHandle();
  void FocusChangedHandler(bool focused);

  // The cap in minutes for an offline-time factor: trunc(240 × factor) in 32-bit float.
  static int32_t MaxTimeOfflineFor(float multiMaxOfflineTime);
  // The whole minutes of an absence of `seconds` that an offline claim pays for: min(whole minutes,
  // the cap of the vault's offline-time factor now), and 0 for an absence under 5 minutes (or a clock
  // set back), which offers nothing. The boost's countdown is charged exactly these minutes.
  static int32_t PaidMinutes(double seconds);

  int32_t MinuteOffline() const { return minuteOffline; }
  int32_t MaxTimeOffline() const { return maxTimeOffline; }
  double GoldClaim() const { return goldClaim; }
  float Percent() const { return percent; }
  bool IsSetupDone() const { return isSetupDone; }

 private:
  int32_t minuteOffline = 0;
  int32_t maxTimeOffline = 0;
  double goldClaim = 0.0;
  float percent = 0.0f;
  bool isSetupDone = false;
  engine::Connection setupDoneConnection_;
};
