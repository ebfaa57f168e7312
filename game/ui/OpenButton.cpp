/*
 * A press runs one fixed sequence: lock the button, hide the OPEN popup, raise the two events,
 * then spawn the effect. The lock set by a press lasts until the next activation lifts it, so the
 * two methods together allow one opening per showing.
 */
#include "game/ui/OpenButton.h"

#include "engine/content/FieldTraits.h"
#include "game/effects/OpenRestaurantEffectSpawner.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenButton, BaseButton) {}

engine::Event<> OpenButton::OnShowTutorialVault;

void OpenButton::OnActivated() {
  BaseButton::OnActivated();
  SetInteractable(true);
}

// The lock comes first, so a second tap while the popup is hiding finds the button already
// disabled.
void OpenButton::OnClick() {
  SetInteractable(false);
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::OPEN);
  if (OnShowTutorialVault.HasSubscribers()) OnShowTutorialVault.Raise();
  if (OnOpenRestaurant.HasSubscribers()) OnOpenRestaurant.Raise();
  if (OpenRestaurantEffectSpawner* effect = OpenRestaurantEffectSpawner::Instance())
    effect->Spawn(engine::Vec3{0.0f, 0.0f, 0.0f});
}
