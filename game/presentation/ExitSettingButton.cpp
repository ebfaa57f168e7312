/*
 * Hides the SETTING popup through PopupManager on a click, and does nothing without a manager.
 */
#include "game/presentation/ExitSettingButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitSettingButton, BaseButton) {}

void ExitSettingButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::SETTING);
}
