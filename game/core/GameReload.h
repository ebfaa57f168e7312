#pragma once
// Starting the running game again on another save (a backup restored, a save code imported), as if
// it had just been launched on it. The game's components read the save once when they are created
// and write their copies back on every change, so the save cannot be swapped under them: the whole
// scene goes, then the save is replaced, then the scene is built again.
//
// Request() only records what to load; the host runs RunPending() between two frames (never inside a
// click handler, whose button is about to be destroyed). RunPending, in order:
//  1. a backup of the save as it is (StoreBackup::Current(), when there is one), so the game being
//     replaced can itself be restored;
//  2. every object of the scene is destroyed: the old game's last hooks run now, and whatever they
//     write goes to the save that is about to be replaced;
//  3. the store's entries are replaced by the requested ones and saved, in one transaction;
//  4. the scene is built again from `roots` and the launch focus is sent, as at a launch.
// Nothing of the old game survives step 2, so nothing of it can be written over the new save.
#include <string>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {
class KeyValueStore;
class Scene;
class SceneObject;
}  // namespace engine

class GameReload {
 public:
  // `what` names the new save in the log ("backup of …", "an imported save code").
  static void Request(engine::StoreMap entries, std::string what);
  static bool IsPending();
  static void Cancel();
  // False when nothing was pending.
  static bool RunPending(engine::Scene& scene, const std::vector<const engine::SceneObject*>& roots);
  // Step 3 alone, for a save replaced while no game runs (the command line's import).
  static void ReplaceSave(engine::KeyValueStore& store, const engine::StoreMap& entries);
};
