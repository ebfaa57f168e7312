/*
 * Hides the investor popup by name and grants nothing; without a manager it does nothing.
 */
#include "game/ui/ExitInvestorButton.h"

#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ExitInvestorButton, BaseButton) {}

void ExitInvestorButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::INVESTOR);
}
