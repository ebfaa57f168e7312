/*
 * Starts a new Loading sequence at each activation; it moves the fill image with game time and
 * ends in LoadingDone, which announces the end and hides the popup.
 */
#include "game/ui/LoadingRenovatePopup.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(LoadingRenovatePopup, BasePopup) {
  t.Field("fill", &LoadingRenovatePopup::fill).Field("loadingTime", &LoadingRenovatePopup::loadingTime);
}

void LoadingRenovatePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!fill)
    if (engine::SceneObject* o = FindChildByName("Fill")) fill = o->GetComponent<engine::Image>();
}

void LoadingRenovatePopup::OnActivated() {
  BasePopup::OnActivated();
  StartSequence(Loading());
}

void LoadingRenovatePopup::SetFill(float amount) {
  if (engine::Image* image = fill.Get()) image->SetFillAmount(amount);
}

engine::Sequence LoadingRenovatePopup::Loading() {
  SetFill(0.0f);
  double t = 0.0;
  const auto duration = static_cast<double>(loadingTime);
  // A loadingTime of zero or less skips the loop, which also avoids dividing by zero. With 3 s, t
  // = 1.5 fills half the bar.
  while (t < duration) {
    t += GetScene()->DeltaTime();
    SetFill(static_cast<float>(t / duration));
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(kHoldSeconds);
  LoadingDone();
}

void LoadingRenovatePopup::LoadingDone() {
  // Raised before the hide, so listeners run before the popup has been asked to close.
  OnLoadingDone.Raise();
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::LOADING_RENOVATE);
}
