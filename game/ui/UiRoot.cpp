/*
 * Finds the UI root by searching canvas components first, hidden ones included, and falls back to
 * a plain name search.
 */
#include "game/ui/UiRoot.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

engine::SceneObject* UiRoot::Find(const engine::Scene* scene) {
  if (!scene) return nullptr;
  std::vector<engine::Canvas*> canvases;
  scene->FindObjectsOfType<engine::Canvas>(canvases, true);
  for (engine::Canvas* c : canvases)
    if (c->Object()->Name() == kName) return c->Object();
  return scene->Find(kName, true);
}
