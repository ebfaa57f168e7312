#pragma once
// The restaurant's decoration colliders. They are on while the restaurant is built so the path-finding
// grid sees them as obstacles, and switched off before the first frame so taps pass through them.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/base/BaseBehaviour.h"

class EnvironmentCtrl : public BaseBehaviour {
  ENGINE_REFLECT(EnvironmentCtrl)

 public:
  const std::vector<engine::Ref<engine::Collider2D>>& Collider2Ds() const { return collider2Ds; }

  // LoadAllCollider(false): a restaurant that names this component in its content skips the
  // controller's own load, and its colliders must still be found to be switched off.
  void LoadComponents() override;
  // With `reload`, or when the list is missing or empty: every 2D collider among the active
  // descendants (and this object), in tree order.
  void LoadAllCollider(bool reload);
  void DisableAllCollider();

 private:
  std::vector<engine::Ref<engine::Collider2D>> collider2Ds;
};
