/*
 * Gathers the colliders under this object at load, so that they can be switched off together
 * later.
 */
#include "game/core/EnvironmentCtrl.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(EnvironmentCtrl, BaseBehaviour) { t.Field("collider2Ds", &EnvironmentCtrl::collider2Ds); }

void EnvironmentCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  LoadAllCollider(false);
}

void EnvironmentCtrl::LoadAllCollider(bool reload) {
  // A list already filled, by content or by an earlier call, is kept unless reload asks for a new
  // search.
  if (!reload && !collider2Ds.empty()) return;
  std::vector<engine::Collider2D*> found;
  Object()->GetComponentsInChildren<engine::Collider2D>(found, false);
  collider2Ds.clear();
  for (engine::Collider2D* c : found) collider2Ds.emplace_back(c);
}

void EnvironmentCtrl::DisableAllCollider() {
  for (auto& c : collider2Ds)
    if (c) c->SetEnabled(false);
}
