/*
 * Registers the collider base class and its two shapes with the reflection layer.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace engine {

void RegisterPhysicsTypes() {
  RegisterClass<Collider2D>();
  RegisterClass<BoxCollider2D>();
  RegisterClass<CircleCollider2D>();
}

}  // namespace engine
