/*
 * Owns the root objects of a template; children belong to their parents, so dropping the roots
 * releases the whole tree.
 */
#include "engine/content/Template.h"

#include "engine/core/ObjectFactory.h"

namespace engine {

Template::Template() = default;
Template::~Template() = default;

std::vector<const SceneObject*> Template::Roots() const {
  std::vector<const SceneObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

SceneObject* Template::CreateObject(std::string_view name, SceneObject* parent) {
  auto o = ObjectFactory::NewObject(name);
  if (parent) return ObjectFactory::AddChild(*parent, std::move(o));
  roots_.push_back(std::move(o));
  // The raw pointer survives later growth of roots_, which moves the owning pointers but not the
  // objects.
  return roots_.back().get();
}

SceneObject* Template::AdoptRoot(std::unique_ptr<SceneObject> root) {
  roots_.push_back(std::move(root));
  return roots_.back().get();
}

void Template::Clear() {
  roots_.clear();
  built_ = false;
}

}  // namespace engine
