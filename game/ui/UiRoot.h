#pragma once
// The scene's UI root: the object named "Canvas" that carries the UI canvas. Other objects may be
// named "Canvas" too (the floating part of an effect, a plate's label holder), so the name alone
// does not find it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class UiRoot {
 public:
  static constexpr const char* kName = "Canvas";
  // The first object named "Canvas" with a UI canvas (hidden ones too), else the first object of
  // that name, else nullptr.
  static engine::SceneObject* Find(const engine::Scene* scene);
};
