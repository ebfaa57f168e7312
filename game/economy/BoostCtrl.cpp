#include "game/economy/BoostCtrl.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/Prefs.h"
#include "game/economy/VaultCtrl.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/ui/DetailBoostButton.h"

ENGINE_REGISTER_COMPONENT(BoostCtrl, BaseBehaviour) { t.Field("boostText", &BoostCtrl::boostText); }

engine::Event<> BoostCtrl::OnBoostChanged;
engine::Ref<BoostCtrl> BoostCtrl::instance;

void BoostCtrl::LoadComponents() {
  if (boostText) return;
  const engine::Scene* scene = GetScene();
  const DetailBoostButton* button = scene ? scene->FindObjectOfType<DetailBoostButton>(true) : nullptr;
  if (!button) return;
  engine::Text* text = button->Object()->GetComponent<engine::Text>();
  if (!text) text = button->Object()->GetComponentInChildren<engine::Text>(true);
  boostText = text;
}

void BoostCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void BoostCtrl::OnActivated() {
  Listen(TapToPlayButton::OnLoadingDone, [this] { LoadingDoneHandle(); });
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
  StartCoundownBoost();
  CheckShowBoost();
}

void BoostCtrl::UpdateTimeBoost() {
  currentTimeBoost = Prefs::CurrentTimeBoost();
  if (currentTimeBoost > 0.0f) {
    boost = 2.0f;
    StartCoundownBoost();
  }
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
  if (!isLoadingDone) return;
  if (focused)
    UpdateTimeBoost();
  else
    Prefs::SetCurrentTimeBoost(currentTimeBoost);
}

engine::Sequence BoostCtrl::Countdown() {
  // Each step takes off the frame's game time and then waits for the next frame; the first step runs
  // inside the start call. The time may dip just below 0 on the last step; the frame after ends the
  // boost. While the game has no focus nothing is taken (the desktop keeps stepping frames then):
  // the time left is what was saved when focus was lost.
  while (currentTimeBoost > 0.0f) {
    if (engine::Application::HasFocus()) currentTimeBoost -= static_cast<float>(GetScene()->DeltaTime());
    co_await engine::NextFrame();
  }
  currentTimeBoost = 0.0f;
  boost = 1.0f;
  CheckShowBoost();
}
