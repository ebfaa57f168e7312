#pragma once
// The question asked before the player leaves the current restaurant (RENOVATE_CONFIRM): where to,
// and what the move keeps and what starts over. The renovation screen's button and the map's journey
// to the next city ask it; nothing moves before the player confirms.
//
// Confirm() makes the confirm button non-interactable (its next showing restores it), closes this
// popup and the screen that asked, and kRenovateDelay seconds later vibrates once and calls
// GameManager::Renovate() — a delayed call, so it runs although the popups are inactive by then. While
// that call is pending a second confirm starts nothing: one confirm, one move. Cancel() only closes it.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"

class RenovateConfirmPopup : public BasePopup {
  ENGINE_REFLECT(RenovateConfirmPopup)

 public:
  static constexpr double kRenovateDelay = 0.3;

  PopupName GetName() const override { return PopupName::RENOVATE_CONFIRM; }
  // The descendants "TitleText", "MessageText", "ConfirmButton" and "ConfirmLabel" when the content
  // left them empty.
  void LoadComponents() override;
  void OnActivated() override;

  // Shows the question over `from` (the screen that asks, closed on confirm): `question`, then what a
  // move keeps and starts over; `confirm` labels the confirm button.
  static RenovateConfirmPopup* Ask(std::string_view title, std::string_view question, std::string_view confirm,
                                   PopupName from);

  void Confirm();
  void Cancel();
  bool IsPending() const { return pending_; }
  engine::Text* MessageText() const { return messageText.Get(); }
  engine::Button* ConfirmButton() const { return confirmButton.Get(); }

 private:
  void Renovate();

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> confirmLabel;
  engine::Ref<engine::Button> confirmButton;
  PopupName askedFrom = PopupName::RENOVATE;
  bool pending_ = false;
};
