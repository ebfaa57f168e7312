#pragma once
// The question asked before another save replaces the running game (a backup restored, a save code
// imported): what the new save holds, and the buttons to replace the game or keep it. The same popup
// tells the player why a save cannot be used (a damaged code): then only the button that closes it.
//
// Nothing is replaced before the player confirms: Confirm() hands the entries to GameReload, which the
// host runs after the frame; Cancel() (or closing) forgets them.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "engine/store/StoreValue.h"
#include "game/ui/BasePopup.h"

class ConfirmSavePopup : public BasePopup {
  ENGINE_REFLECT(ConfirmSavePopup)

 public:
  PopupName GetName() const override { return PopupName::SAVE_CONFIRM; }
  // The descendants "TitleText", "MessageText", "ConfirmButton", "ConfirmLabel" and "CancelLabel" (the
  // buttons' labels) when the content left them empty.
  void LoadComponents() override;

  // Shows the popup (through the popup manager) offering to replace the game by `entries`: the
  // question, then what the save holds (SaveSummary). Entries the game cannot use (SaveCode's rules,
  // the city and restaurant of this content) are not offered: the popup says what is wrong instead.
  // `confirm` and `keep` label the two buttons.
  static ConfirmSavePopup* Offer(std::string_view title, std::string_view question, engine::StoreMap entries,
                                 std::string what, std::string_view confirm = "REPLACE",
                                 std::string_view keep = "KEEP MINE");
  // Shows the popup with a message and only the button that closes it.
  static ConfirmSavePopup* Tell(std::string_view title, std::string_view message);

  void Confirm();
  void Cancel();
  bool Offering() const { return offering_; }
  engine::Text* MessageText() const { return messageText.Get(); }

 private:
  static ConfirmSavePopup* Show(std::string_view title, std::string_view message, std::string_view confirm,
                                std::string_view keep);

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> confirmLabel;
  engine::Ref<engine::Text> cancelLabel;
  engine::ObjectRef confirmButton;
  engine::StoreMap entries_;
  std::string what_;
  bool offering_ = false;
};
