/*
 * Redirects references to copied objects; empty ones and those to objects outside the copy stay
 * unchanged.
 */
#include "engine/core/CloneContext.h"

namespace engine {

ObjectRef CloneContext::Map(const ObjectRef& ref) const {
  const SceneObject* original = ref.Get();
  if (!original) return ref;
  auto it = objects_.find(original);
  return it == objects_.end() ? ref : ObjectRef(it->second);
}

}  // namespace engine
