/*
 * Runs the loading hook at creation and again on an authoring reset, and wraps the name searches
 * down and up the scene tree so that a null starting object gives null.
 */
#include "game/base/BaseBehaviour.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(BaseBehaviour, void) {}

void BaseBehaviour::OnCreated() { LoadComponents(); }

void BaseBehaviour::OnAuthoringReset() {
  // References come first, so a ResetValue override can rely on them.
  LoadComponents();
  ResetValue();
}

engine::SceneObject* BaseBehaviour::FindChildByName(std::string_view name) const {
  return FindChildByName(Object(), name);
}

engine::SceneObject* BaseBehaviour::FindChildByName(const engine::SceneObject* top, std::string_view name) {
  return top ? top->FindChild(name) : nullptr;
}

engine::SceneObject* BaseBehaviour::FindParentByName(std::string_view name) const {
  return FindParentByName(Object(), name);
}

engine::SceneObject* BaseBehaviour::FindParentByName(const engine::SceneObject* start, std::string_view name) {
  return start ? start->FindAncestor(name) : nullptr;
}
