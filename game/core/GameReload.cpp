/*
 * Keeps at most one requested save in an engine-context slot: Request fills it, Cancel empties it,
 * and RunPending takes it out and restarts the scene on it through ReplaceSave.
 */
#include "game/core/GameReload.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreBackup.h"

namespace {
struct Pending {
  engine::StoreMap entries;
  std::string what;
};
// Kept in the engine context: a request never outlives the run (or the test) that made it.
struct PendingSlot {
  std::optional<Pending> pending;
};
std::optional<Pending>& Slot() { return engine::EngineContext::Current().Get<PendingSlot>().pending; }
}  // namespace

void GameReload::Request(engine::StoreMap entries, std::string what) {
  // A second request before RunPending replaces the first; they are not queued.
  Slot() = Pending{std::move(entries), std::move(what)};
}

bool GameReload::IsPending() { return Slot().has_value(); }
void GameReload::Cancel() { Slot().reset(); }

void GameReload::ReplaceSave(engine::KeyValueStore& store, const engine::StoreMap& entries) {
  store.DeleteAll();
  for (const auto& [key, value] : entries) {
    // A value holds one type at a time, so at most one of the three tests matches and the entry
    // keeps its type in the store.
    if (const auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
  }
  store.Save();
}

bool GameReload::RunPending(engine::Scene& scene, const std::vector<const engine::SceneObject*>& roots) {
  if (!Slot()) return false;
  // Taken out of the slot before the scene is touched, so a request made while the old objects are
  // destroyed or the new ones built stays for the next call instead of being erased.
  const Pending pending = std::move(*Slot());
  Slot().reset();
  if (engine::StoreBackup* backups = engine::StoreBackup::Current()) {
    std::string error;
    if (!backups->TakeNow(&error)) engine::LogWarning("mivok - no backup of the replaced save (" + error + ")");
  }
  scene.DestroyAll();
  ReplaceSave(engine::KeyValueStore::Current(), pending.entries);
  engine::LogInfo("mivok - the game starts again on " + pending.what);
  scene.InstantiateRoots(roots);
  engine::Application::SetFocus(true, true);
  return true;
}
