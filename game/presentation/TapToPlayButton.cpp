/*
 * Announces that loading is done and then hides the loading screen.
 */
#include "game/presentation/TapToPlayButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(TapToPlayButton, BaseButton) { t.Field("uiLoading", &TapToPlayButton::uiLoading); }

void TapToPlayButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!uiLoading) uiLoading = Object()->Parent();
}

void TapToPlayButton::OnClick() {
  // Raised before the screen is hidden, so handlers run before this button's parent is
  // deactivated.
  if (OnLoadingDone.HasSubscribers()) OnLoadingDone.Raise();
  if (engine::SceneObject* screen = uiLoading.Get()) screen->SetActive(false);
}
