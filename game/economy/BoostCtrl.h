#pragma once
// The profit boost. Every dish price is multiplied by GetBoost(): a permanent doubling, times a timed
// boost (bought with a rewarded ad) of 2 × the vault's boost factor while it runs.
//
// Time is paid once. The timed boost counts down on game time while the game has focus. Out of focus
// the game is suspended (a phone's background; the desktop host steps no frame then) and the absence
// is paid by the offline earnings; the boost is charged the same minutes those earnings pay for
// (OfflineCtrl::PaidMinutes: whole minutes, none under 5, at most the offline cap). So a short absence
// (a phone call, an ad) leaves the boost as it was, and a long one uses it up as it used the clock.
//
//   focus lost:     "CURRENT_TIME_BOOST" = time left, "TIME_BOOST_AWAY" = now
//   focus regained: the time left in play (an ad's reward that came meanwhile included) minus the
//                   paid minutes since "TIME_BOOST_AWAY"; at 0 the boost ends now; the moment clears
//   a boost bought: the time left is saved at once
//   loading tap:    the saved time, minus the paid minutes from "TIME_BOOST_AWAY" to the launch
//                   (when the game was closed), resumes; nothing of it runs before the tap, and focus
//                   changes before the tap touch nothing saved
//
// Subscriptions while active: TapToPlayButton::OnLoadingDone -> LoadingDoneHandle();
// engine::Application::OnFocusChanged.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Text.h"
#include "game/base/BaseBehaviour.h"

class BoostCtrl : public BaseBehaviour {
  ENGINE_REFLECT(BoostCtrl)

 public:
  // Raised whenever the boost is re-evaluated: started, reloaded, ended.
  static engine::Event<> OnBoostChanged;

  static BoostCtrl* Instance() { return instance.Get(); }

  // When boostText is empty: the text of the first DetailBoostButton in the scene, inactive ones
  // included (on its object, else among its descendants). Tried again by CheckShowBoost while the
  // caption is still unknown.
  void LoadComponents() override;
  void OnCreated() override;
  void OnActivated() override;

  // 2 without a timed boost; 2 × 2 × VaultCtrl::GetMultiBoost() with one (32-bit float).
  float GetBoost() const;
  // One rewarded ad: the timed factor becomes 2 and the vault's duration factor × 300 s is added to
  // the time left (boosts stack); the countdown restarts; CheckShowBoost().
  void StartBoost();
  // Reloads the time left from saved state, less the time the game was closed (above); with time
  // left the timed factor becomes 2 and the countdown restarts; CheckShowBoost().
  void UpdateTimeBoost();
  // Stops the running countdown, if any, and starts a new one.
  void StartCoundownBoost();
  // Shows the caption (the permanent doubling is always in force), logs "mivok - OnBoostChanged",
  // raises OnBoostChanged.
  void CheckShowBoost();
  void LoadingDoneHandle();

  float Boost() const { return boost; }
  int32_t TimeBoost() const { return timeBoost; }
  float CurrentTimeBoost() const { return currentTimeBoost; }
  void SetCurrentTimeBoost(float v) { currentTimeBoost = v; }
  bool IsLoadingDone() const { return isLoadingDone; }

 private:
  static engine::Ref<BoostCtrl> instance;

  // While time is left: subtract the frame's game time (nothing while the game has no focus), wait
  // for the next frame, repeat; the first step runs inside the start call. Once none is left: time 0,
  // factor 1, CheckShowBoost(), end (so the frame after the time goes to 0 or below).
  engine::Sequence Countdown();
  void FocusChangedHandle(bool focused);
  // Focus regained after the loading tap: charges the absence (above).
  void ComeBack();

  engine::Ref<engine::Text> boostText;
  float boost = 1.0f;
  int32_t timeBoost = 300;
  float currentTimeBoost = 0.0f;
  engine::SequenceHandle timeSequence;
  bool isLoadingDone = false;
  // When the game last regained focus before the loading tap (the launch); 0 if it has not.
  double returnedAt_ = 0.0;
};
