/*
 * One popup serves several renovation questions: Ask shows it with the caller's words and
 * remembers which popup asked. Confirm hides both popups and starts a delayed Renovate, while
 * Cancel hides only this one and leaves the asking popup as it was. A pending flag spans the
 * delay, so one renovation at most is waiting at a time.
 */
#include "game/ui/RenovateConfirmPopup.h"

#include <string>

#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/economy/RenovationProgress.h"
#include "game/effects/VibrationUtils.h"
#include "game/ui/ComponentOf.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(RenovateConfirmPopup, BasePopup) {
  t.Field("titleText", &RenovateConfirmPopup::titleText)
      .Field("messageText", &RenovateConfirmPopup::messageText)
      .Field("confirmLabel", &RenovateConfirmPopup::confirmLabel)
      .Field("confirmButton", &RenovateConfirmPopup::confirmButton);
}

void RenovateConfirmPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!titleText) titleText = ComponentOf<engine::Text>(FindChildByName("TitleText"));
  if (!messageText) messageText = ComponentOf<engine::Text>(FindChildByName("MessageText"));
  if (!confirmLabel) confirmLabel = ComponentOf<engine::Text>(FindChildByName("ConfirmLabel"));
  if (!confirmButton) confirmButton = ComponentOf<engine::Button>(FindChildByName("ConfirmButton"));
}

// Undoes the lock that Confirm sets; the popup is reused, so without this its second showing would
// have a dead button.
void RenovateConfirmPopup::OnActivated() {
  BasePopup::OnActivated();
  if (engine::Button* b = confirmButton.Get()) b->SetInteractable(true);
}

RenovateConfirmPopup* RenovateConfirmPopup::Ask(std::string_view title, std::string_view question,
                                                std::string_view confirm, PopupName from) {
  PopupManager* popups = PopupManager::Instance();
  // Showing comes first because it creates the popup on first use; only then are there texts to
  // fill.
  auto* popup = popups ? dynamic_cast<RenovateConfirmPopup*>(popups->ShowPopup(PopupName::RENOVATE_CONFIRM)) : nullptr;
  if (!popup) return nullptr;
  popup->askedFrom = from;
  if (engine::Text* t = popup->titleText.Get()) t->SetText(title);
  // The kept-progress text is added here, so callers pass just their question and every question
  // carries it.
  if (engine::Text* t = popup->messageText.Get())
    t->SetText(std::string(question) + "\n\n" + RenovationProgress::kKeptText);
  if (engine::Text* t = popup->confirmLabel.Get()) t->SetText(confirm);
  return popup;
}

void RenovateConfirmPopup::Confirm() {
  if (engine::Button* b = confirmButton.Get()) b->SetInteractable(false);
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->HidePopup(PopupName::RENOVATE_CONFIRM);
    popups->HidePopup(askedFrom);
  }
  // Tested after the hiding, so a repeated confirm still closes the popups but does not schedule a
  // second renovation.
  if (pending_) return;
  pending_ = true;
  Schedule(kRenovateDelay, [this] { Renovate(); });
}

void RenovateConfirmPopup::Cancel() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::RENOVATE_CONFIRM);
}

void RenovateConfirmPopup::Renovate() {
  // Cleared before the early return, so a missing GameManager does not block later confirmations.
  pending_ = false;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  VibrationUtils::Vibration();
  game->Renovate();
}
