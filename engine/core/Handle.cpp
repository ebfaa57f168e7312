/*
 * Fills the cached table pointers from the current EngineContext when a lookup finds them null,
 * and holds the helpers that need the full SceneObject and Component types.
 */
#include "engine/core/Handle.h"

#include "engine/core/Component.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneObject.h"

namespace engine {

ObjectRef::ObjectRef(const SceneObject* object) : id_(object ? object->Id() : HandleId{}) {}

namespace detail {
HandleTable<SceneObject>& PublishObjectTable() {
  EngineContext& c = EngineContext::Current();
  currentObjects = &c.Objects();
  currentComponents = &c.Components();
  return c.Objects();
}
HandleTable<Component>& PublishComponentTable() {
  // Sets both pointers, so currentComponents can be dereferenced next.
  PublishObjectTable();
  return *currentComponents;
}
HandleId ComponentIdOf(const Component* c) { return c->id_; }
bool ComponentAlive(HandleId id) { return ComponentTable().Get(id) != nullptr; }
}  // namespace detail

}  // namespace engine
