/*
 * Asks the popup manager for the settings screen on a press; without a manager the press does
 * nothing.
 */
#include "game/presentation/OpenSettingButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenSettingButton, BaseButton) {}

void OpenSettingButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::SETTING);
}
