/*
 * Checks a candidate save, describes it to the player and passes it on when confirmed. Offer() and
 * Tell() both go through Show(), which opens the popup and sets its texts and mode. The entries
 * then wait in the popup until Confirm() moves them to GameReload or Cancel() drops them;
 * offering_ tells whether there is anything to confirm.
 */
#include "game/ui/ConfirmSavePopup.h"

#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/GameReload.h"
#include "game/data/SaveCode.h"
#include "game/data/SaveSummary.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(ConfirmSavePopup, BasePopup) {
  t.Field("titleText", &ConfirmSavePopup::titleText)
      .Field("messageText", &ConfirmSavePopup::messageText)
      .Field("confirmLabel", &ConfirmSavePopup::confirmLabel)
      .Field("cancelLabel", &ConfirmSavePopup::cancelLabel)
      .Field("confirmButton", &ConfirmSavePopup::confirmButton);
}

void ConfirmSavePopup::LoadComponents() {
  BasePopup::LoadComponents();
  auto text = [&](engine::Ref<engine::Text>& field, std::string_view name) {
    if (!field)
      if (engine::SceneObject* o = FindChildByName(name)) field = o->GetComponent<engine::Text>();
  };
  text(titleText, "TitleText");
  text(messageText, "MessageText");
  text(confirmLabel, "ConfirmLabel");
  text(cancelLabel, "CancelLabel");
  if (!confirmButton) confirmButton = FindChildByName("ConfirmButton");
}

// An empty `confirm`: only the button that closes the popup, labelled `keep`.
ConfirmSavePopup* ConfirmSavePopup::Show(std::string_view title, std::string_view message, std::string_view confirm,
                                         std::string_view keep) {
  const bool offering = !confirm.empty();
  PopupManager* popups = PopupManager::Instance();
  // The result is null when there is no manager or the popup shown is of another class, and
  // callers pass that null on.
  auto* popup = popups ? dynamic_cast<ConfirmSavePopup*>(popups->ShowPopup(PopupName::SAVE_CONFIRM)) : nullptr;
  if (!popup) return nullptr;
  popup->offering_ = offering;
  // A plain message must not leave an earlier offer's save behind. For a new offer, Offer() stores
  // the entries after this returns.
  if (!offering) {
    popup->entries_.clear();
    popup->what_.clear();
  }
  if (engine::Text* t = popup->titleText.Get()) t->SetText(title);
  if (engine::Text* t = popup->messageText.Get()) t->SetText(message);
  if (engine::Text* t = popup->confirmLabel.Get()) t->SetText(confirm);
  if (engine::Text* t = popup->cancelLabel.Get()) t->SetText(keep);
  if (engine::SceneObject* o = popup->confirmButton.Get()) o->SetActive(offering);
  return popup;
}

ConfirmSavePopup* ConfirmSavePopup::Offer(std::string_view title, std::string_view question, engine::StoreMap entries,
                                          std::string what, std::string_view confirm, std::string_view keep) {
  // The first fault found ends the checks and is the one shown. The city check runs only when
  // every entry has passed and the game has a city to compare with.
  std::string fault;
  for (const auto& [key, value] : entries)
    if (fault = SaveCode::CheckEntry(key, value); !fault.empty()) break;
  if (fault.empty())
    if (const GameManager* game = GameManager::Instance(); game && game->CitySO())
      fault = SaveCode::CheckPlace(entries, *game->CitySO());
  if (!fault.empty()) return Tell(title, "This save cannot be used: " + fault + ".");
  // The summary has to be built here, before the entries are moved into the popup below.
  const std::string message = std::string(question) + "\n\n" + SaveSummary::Of(entries).Describe();
  ConfirmSavePopup* popup = Show(title, message, confirm, keep);
  if (popup) {
    popup->entries_ = std::move(entries);
    popup->what_ = std::move(what);
  }
  return popup;
}

ConfirmSavePopup* ConfirmSavePopup::Tell(std::string_view title, std::string_view message) {
  return Show(title, message, "", "OK");
}

void ConfirmSavePopup::Confirm() {
  if (!offering_) return;
  // Cleared before the request, so a second press returns at the check above and cannot ask for
  // another reload.
  offering_ = false;
  GameReload::Request(std::move(entries_), std::move(what_));
  // A moved-from container has an unspecified content, so both are emptied explicitly.
  entries_.clear();
  what_.clear();
  SetActive(false);
}

void ConfirmSavePopup::Cancel() {
  offering_ = false;
  entries_.clear();
  what_.clear();
  SetActive(false);
}
