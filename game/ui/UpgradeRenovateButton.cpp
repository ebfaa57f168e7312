/*
 * A press disables the button, hides the RENOVATE popup and schedules Renovate() after
 * kRenovateDelay; pending_ keeps further presses from scheduling a second run until the first has
 * started.
 */
#include "game/ui/UpgradeRenovateButton.h"

#include "engine/content/FieldTraits.h"
#include "game/core/GameManager.h"
#include "game/effects/VibrationUtils.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(UpgradeRenovateButton, BaseButton) {}

void UpgradeRenovateButton::OnClick() {
  SetInteractable(false);
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::RENOVATE);
  if (pending_) return;
  pending_ = true;
  Schedule(kRenovateDelay, [this] { Renovate(); });
}

void UpgradeRenovateButton::Renovate() {
  pending_ = false;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  VibrationUtils::Vibration();
  game->Renovate();
}
