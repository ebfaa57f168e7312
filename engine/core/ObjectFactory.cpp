/*
 * Builds object trees and copies them in two passes. CloneNode first creates the objects and
 * components, noting each original and its copy in the CloneContext and component pairs in a list.
 * CopyFields then walks that list, by which time a reference into the copied trees has a
 * counterpart to point at. Parents own their children through unique_ptr, and parent_ points back
 * without owning.
 */
#include "engine/core/ObjectFactory.h"

#include <string>

#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::unique_ptr<SceneObject> ObjectFactory::NewObject(std::string_view name) {
  std::unique_ptr<SceneObject> o(new SceneObject());
  o->name_ = name;
  return o;
}

SceneObject* ObjectFactory::AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
  child->parent_ = &parent;
  child->scene_ = parent.scene_;
  parent.children_.push_back(std::move(child));
  // `child` is empty after the move, so the pointer comes from the list. It outlasts growth of the
  // list, which moves the unique_ptr and not the object.
  return parent.children_.back().get();
}

std::unique_ptr<SceneObject> ObjectFactory::CloneNode(const SceneObject& original, Scene* scene, CloneContext& ctx,
                                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
  std::unique_ptr<SceneObject> copy(new SceneObject());
  copy->scene_ = scene;
  copy->name_ = original.name_;
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  copy->localPosition_ = original.localPosition_;
  copy->localRotation_ = original.localRotation_;
  copy->localScale_ = original.localScale_;
  ctx.MapObject(&original, copy.get());

  for (const auto& c : original.components_) {
    const TypeInfo* type = TypeRegistry::Get().TypeOf(*c);
    // Such a component is left out of the copy and of the pairs, and the rest of the tree is still
    // copied.
    if (!type || !type->createComponent) {
      LogError("Cannot copy a component of an unregistered class on \"" + original.PathName() + "\"");
      continue;
    }
    std::unique_ptr<Component> made = type->createComponent();
    Component* raw = made.get();
    raw->object_ = copy.get();
    // The copy takes a slot of its own in the table, so handles to the original do not lead to it.
    raw->id_ = ComponentTable().Insert(raw);
    copy->components_.push_back(std::move(made));
    ctx.MapComponent(c.get(), raw);
    pairs.emplace_back(c.get(), raw);
  }
  // Children come after this object's own components, which gives the pre-order: a root with A and
  // B and a child with C yields A, B, C.
  for (const auto& child : original.children_) {
    auto childCopy = CloneNode(*child, scene, ctx, pairs);
    // Only children are linked here; the root goes back to the caller unattached.
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

std::unique_ptr<SceneObject> ObjectFactory::Clone(const SceneObject& original, Scene* scene, CloneContext& ctx,
                                                  std::vector<Component*>& copies) {
  std::vector<std::pair<const Component*, Component*>> pairs;
  auto root = CloneNode(original, scene, ctx, pairs);
  CopyFields(pairs, ctx);
  for (auto& p : pairs) copies.push_back(p.second);
  return root;
}

std::vector<std::unique_ptr<SceneObject>> ObjectFactory::CloneAll(const std::vector<const SceneObject*>& originals,
                                                                  Scene* scene, CloneContext& ctx,
                                                                  std::vector<Component*>& copies) {
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::vector<std::unique_ptr<SceneObject>> roots;
  // All trees share one context and one list, and no field is copied until the last tree exists,
  // so the first tree can refer to the second.
  for (const SceneObject* o : originals) roots.push_back(CloneNode(*o, scene, ctx, pairs));
  CopyFields(pairs, ctx);
  for (auto& p : pairs) copies.push_back(p.second);
  return roots;
}

void ObjectFactory::CopyFields(const std::vector<std::pair<const Component*, Component*>>& pairs, CloneContext& ctx) {
  // The type is looked up from the source's dynamic class, the same lookup that created the
  // target, so both have the same fields.
  for (const auto& [source, target] : pairs)
    if (const TypeInfo* type = TypeRegistry::Get().TypeOf(*source)) type->CopyFields(source, target, ctx);
}

}  // namespace engine
