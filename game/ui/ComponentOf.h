#pragma once
// The first component of class T on a scene object that may be missing: nullptr for no object.
#include "engine/core/SceneObject.h"

template <class T>
T* ComponentOf(engine::SceneObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}
