/*
 * Encodes the current store's entries as a save code, puts it on the clipboard and confirms with a
 * toast.
 */
#include "game/ui/ExportSaveButton.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/SaveCode.h"
#include "game/effects/ToastSpawner.h"

ENGINE_REGISTER_COMPONENT(ExportSaveButton, BaseButton) {}

void ExportSaveButton::OnClick() {
  std::string skipped;
  const std::string code = SaveCode::Encode(engine::KeyValueStore::Current().Entries(), &skipped);
  // Values that could not be encoded do not stop the export: they are logged and the rest is still
  // copied.
  if (!skipped.empty()) engine::LogWarning("mivok - values left out of the save code:\n" + skipped);
  engine::Application::GetPlatform().SetClipboardText(code);
  engine::LogInfo("mivok - save code copied to the clipboard (" + std::to_string(code.size()) + " characters)");
  if (ToastSpawner* toasts = ToastSpawner::Instance()) toasts->ShowToast("Save code copied");
}
