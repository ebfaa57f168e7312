/*
 * Decodes the clipboard text into store entries and passes the outcome to ConfirmSavePopup: Tell
 * when there is nothing usable, Offer when there is. The button itself writes nothing to the save.
 */
#include "game/ui/ImportSaveButton.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/data/SaveCode.h"
#include "game/ui/ConfirmSavePopup.h"

ENGINE_REGISTER_COMPONENT(ImportSaveButton, BaseButton) {}

void ImportSaveButton::OnClick() {
  constexpr std::string_view kTitle = "IMPORT SAVE";
  const std::string code = engine::Application::GetPlatform().GetClipboardText();
  const GameManager* game = GameManager::Instance();
  std::string error;
  std::optional<engine::StoreMap> entries = SaveCode::Decode(code, game ? game->CitySO() : nullptr, &error);
  if (!entries) {
    // Empty or whitespace-only text counts as nothing copied and gets instructions; other text
    // gets the decoder's own error.
    const bool nothing = code.find_first_not_of(" \t\r\n") == std::string::npos;
    ConfirmSavePopup::Tell(
        kTitle, nothing ? "Copy a save code first, then tap Import save code." : error + "\n\nNothing was changed.");
    return;
  }
  // The entries are moved into the popup, so they must not be read after this call.
  ConfirmSavePopup::Offer(kTitle, "Replace your game with the save in this code? Your game now is kept as a backup.",
                          std::move(*entries), "an imported save code");
}
