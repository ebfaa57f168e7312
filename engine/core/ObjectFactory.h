#pragma once
// Creation and copying of object trees, for the scene and the content loader. Game code uses
// Scene::CreateObject / Scene::Instantiate instead.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class CloneContext;
class Component;
class Scene;
class SceneObject;

class ObjectFactory {
 public:
  // A new object belonging to no scene (a template object), active, with no parent.
  static std::unique_ptr<SceneObject> NewObject(std::string_view name);
  // Makes `child` (an object without parent) the last child of `parent`.
  static SceneObject* AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child);

  // Copies `original` and its subtree for `scene` (nullptr: a template copy). Components are created
  // (no hooks yet) and their registered fields copied once the whole tree exists, with references into
  // the original subtree pointed at the copies. `copies` receives every new component in pre-order.
  static std::unique_ptr<SceneObject> Clone(const SceneObject& original, Scene* scene, CloneContext& ctx,
                                            std::vector<Component*>& copies);
  // Copies several trees at once, so references between them are remapped too.
  static std::vector<std::unique_ptr<SceneObject>> CloneAll(const std::vector<const SceneObject*>& originals,
                                                            Scene* scene, CloneContext& ctx,
                                                            std::vector<Component*>& copies);
  // Copies the registered fields of the listed (original, copy) component pairs.
  static void CopyFields(const std::vector<std::pair<const Component*, Component*>>& pairs, CloneContext& ctx);

 private:
  static std::unique_ptr<SceneObject> CloneNode(const SceneObject& original, Scene* scene, CloneContext& ctx,
                                                std::vector<std::pair<const Component*, Component*>>& pairs);
};

}  // namespace engine
