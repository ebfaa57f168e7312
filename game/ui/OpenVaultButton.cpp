/*
 * A click shows the VAULT popup before moving the tutorial on, so the next step starts with the
 * screen already requested. Each manager is optional and skipped when absent.
 */
#include "game/ui/OpenVaultButton.h"

#include "engine/core/Fields.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenVaultButton, BaseButton) {}

void OpenVaultButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::VAULT);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorial();
}
