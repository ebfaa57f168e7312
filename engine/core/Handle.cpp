#include "engine/core/Handle.h"

#include "engine/core/Component.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneObject.h"

namespace engine {

HandleTable<SceneObject>& ObjectTable() { return EngineContext::Current().Objects(); }

HandleTable<Component>& ComponentTable() { return EngineContext::Current().Components(); }

ObjectRef::ObjectRef(const SceneObject* object) : id_(object ? object->Id() : HandleId{}) {}

namespace detail {
HandleId ComponentIdOf(const Component* c) { return c->id_; }
bool ComponentAlive(HandleId id) { return ComponentTable().Get(id) != nullptr; }
}  // namespace detail

}  // namespace engine
