/*
 * Closes the QUIT popup first, then requests the quit only where the platform can do so; elsewhere
 * a tap just closes the question.
 */
#include "game/ui/LeaveGameButton.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(LeaveGameButton, BaseButton) {}

void LeaveGameButton::OnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::QUIT);
  if (engine::Application::GetPlatform().CanQuit()) engine::Application::RequestQuit();
}
