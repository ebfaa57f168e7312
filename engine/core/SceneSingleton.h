#pragma once
// The one instance of a component class in the current scene (a manager the rest of the game asks
// for by class). The slot is the scene's: a new scene starts with every slot empty, ending a scene
// ends its singletons, and a slot whose component was destroyed reads nullptr. The static object of
// this type holds no state, only the key of its slot.
//
//   class GoldCtrl : public BaseBehaviour {
//     static GoldCtrl* Instance() { return instance.Get(); }
//     static engine::SceneSingleton<GoldCtrl> instance;   // OnCreated: instance = this;
//   };
#include <cstdint>

#include "engine/core/Scene.h"

namespace engine {

namespace detail {
uint32_t NextSingletonKey();
}

template <class T>
class SceneSingleton {
 public:
  SceneSingleton() : key_(detail::NextSingletonKey()) {}
  SceneSingleton(const SceneSingleton&) = delete;
  SceneSingleton& operator=(const SceneSingleton&) = delete;

  // The current scene's instance, or nullptr.
  T* Get() const {
    const Scene* scene = Scene::Current();
    return scene ? static_cast<T*>(scene->Singleton(key_)) : nullptr;
  }
  // Makes `instance` the singleton of its own scene (nullptr: empties the current scene's slot).
  SceneSingleton& operator=(const T* instance) {
    Scene* scene = instance && instance->GetScene() ? instance->GetScene() : Scene::Current();
    if (scene) scene->SetSingleton(key_, instance);
    return *this;
  }
  void Reset() { *this = nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  const uint32_t key_;
};

}  // namespace engine
