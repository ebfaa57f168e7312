#include "game/economy/BoostCtrl.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/base/GameEvents.h"
#include "game/base/GameScreens.h"
#include "game/data/Prefs.h"
#include "game/data/TimeUtils.h"
#include "game/economy/OfflineCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(BoostCtrl, BaseBehaviour) { t.Field("boostText", &BoostCtrl::boostText); }

engine::Event<> BoostCtrl::OnBoostChanged;
engine::SceneSingleton<BoostCtrl> BoostCtrl::instance;

void BoostCtrl::LoadComponents() {
  if (boostText) return;
  const engine::Scene* scene = GetScene();
  GameScreens* screens = GameScreens::Current();
  if (!scene || !screens) return;
  if (engine::Text* text = screens->FindBoostText(*scene)) boostText = text;
}

void BoostCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void BoostCtrl::OnActivated() {
  Listen(GameEvents::OnLoadingDone, [this] { LoadingDoneHandle(); });
  Listen(engine::Application::OnFocusChanged, [this](bool focused) { FocusChangedHandle(focused); });
}

float BoostCtrl::GetBoost() const {
  const VaultCtrl* vault = VaultCtrl::Instance();
  const float timed = boost == 1.0f ? 1.0f : boost * (vault ? vault->GetMultiBoost() : 1.0f);
  return timed * 2.0f;
}

void BoostCtrl::StartBoost() {
  boost = 2.0f;
  const VaultCtrl* vault = VaultCtrl::Instance();
  currentTimeBoost += (vault ? vault->GetMultiAdBoostDuration() : 1.0f) * static_cast<float>(timeBoost);
  // Saved at once: a reward that arrives while the game is out of focus (a phone's ad, the desktop's
  // ad screen) is on file if the game is closed before it comes back.
  if (isLoadingDone) Prefs::SetCurrentTimeBoost(currentTimeBoost);
  StartCoundownBoost();
  CheckShowBoost();
}

void BoostCtrl::UpdateTimeBoost() {
  currentTimeBoost = Prefs::CurrentTimeBoost();
  // The game was closed: the time since it lost focus, as far as offline earnings pay it, is used up.
  if (const double away = Prefs::TimeBoostAway(); away > 0.0) {
    const double back = returnedAt_ > 0.0 ? returnedAt_ : TimeUtils::GetCurrentTimeSecond();
    currentTimeBoost =
        std::max(currentTimeBoost - static_cast<float>(OfflineCtrl::PaidMinutes(back - away) * 60), 0.0f);
    Prefs::SetTimeBoostAway(0.0);
    Prefs::SetCurrentTimeBoost(currentTimeBoost);
  }
  if (currentTimeBoost > 0.0f) {
    boost = 2.0f;
    StartCoundownBoost();
  }
  CheckShowBoost();
}

void BoostCtrl::ComeBack() {
  const double away = Prefs::TimeBoostAway();
  Prefs::SetTimeBoostAway(0.0);
  if (!(away > 0.0) || boost == 1.0f) return;
  const int32_t minutes = OfflineCtrl::PaidMinutes(TimeUtils::GetCurrentTimeSecond() - away);
  if (minutes == 0) return;
  currentTimeBoost -= static_cast<float>(minutes * 60);
  Prefs::SetCurrentTimeBoost(std::max(currentTimeBoost, 0.0f));
  if (currentTimeBoost > 0.0f) {
    CheckShowBoost();
    return;
  }
  StopSequence(timeSequence);
  currentTimeBoost = 0.0f;
  boost = 1.0f;
  CheckShowBoost();
}

void BoostCtrl::StartCoundownBoost() {
  StopSequence(timeSequence);
  timeSequence = StartSequence(Countdown());
}

void BoostCtrl::CheckShowBoost() {
  // The overlay holding the caption may be built after this controller (popups are made on first use).
  if (!boostText) LoadComponents();
  if (engine::Text* text = boostText.Get()) text->Object()->SetActive(true);
  engine::LogInfo("mivok - OnBoostChanged");
  OnBoostChanged.Raise();
}

void BoostCtrl::LoadingDoneHandle() {
  isLoadingDone = true;
  UpdateTimeBoost();
}

void BoostCtrl::FocusChangedHandle(bool focused) {
  if (!isLoadingDone) {
    // Before the loading tap the saved boost waits untouched; the absence it waited through ended
    // at the last return (the launch), which is when offline earnings measure it too.
    if (focused) returnedAt_ = TimeUtils::GetCurrentTimeSecond();
    return;
  }
  if (focused) {
    ComeBack();
    return;
  }
  Prefs::SetCurrentTimeBoost(currentTimeBoost);
  Prefs::SetTimeBoostAway(TimeUtils::GetCurrentTimeSecond());
}

engine::Sequence BoostCtrl::Countdown() {
  // Each step takes off the frame's game time and then waits for the next frame; the first step runs
  // inside the start call. The time may dip just below 0 on the last step; the frame after ends the
  // boost. While the game has no focus nothing is taken: its time away is charged when it comes back.
  while (currentTimeBoost > 0.0f) {
    if (engine::Application::HasFocus()) currentTimeBoost -= static_cast<float>(GetScene()->DeltaTime());
    co_await engine::NextFrame();
  }
  currentTimeBoost = 0.0f;
  boost = 1.0f;
  CheckShowBoost();
}
