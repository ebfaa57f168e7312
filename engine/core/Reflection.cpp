/*
 * Stores the registered types and answers lookups by name or by C++ type. Registration only
 * appends and marks the registry dirty; the next Find links each type to its base, so a base may
 * register after its derived classes. Field searches and collection then follow those links.
 */
#include "engine/core/Reflection.h"

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // The nearest class wins when a derived class and its base both have a field of this name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

void TypeInfo::CollectFields(std::vector<const FieldInfo*>& out) const {
  if (base) base->CollectFields(out);
  for (const FieldInfo& f : fields) out.push_back(&f);
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  // A duplicate is logged but still added; Find by name returns the one registered first.
  for (const auto& t : types_)
    if (t->name == info->name) LogError("Two classes are registered under the name " + info->name);
  types_.push_back(std::move(info));
  dirty_ = true;
  return *types_.back();
}

void TypeRegistry::ResolveBases() const {
  if (!dirty_) return;
  // Cleared up front, so a missing base is logged once per round of registrations and not on every
  // lookup.
  dirty_ = false;
  for (const auto& t : types_) {
    t->base = nullptr;
    if (t->baseType == std::type_index(typeid(void))) continue;
    for (const auto& b : types_)
      if (b->type == t->baseType) t->base = b.get();
    if (!t->base) LogError("The base class of " + t->name + " is not registered");
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  ResolveBases();
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  ResolveBases();
  for (const auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

const TypeInfo* TypeRegistry::TypeOf(const Component& component) const {
  // typeid gives the object's dynamic class and the match is exact: an unregistered subclass of a
  // registered class yields nullptr.
  return Find(std::type_index(typeid(component)));
}

namespace detail {
// Field copying passes component pointers as void*, which cannot adjust for a base at another
// address.
bool BaseAtOffsetZero(std::ptrdiff_t offset, const char* derived, const char* base) {
  if (offset == 0) return true;
  LogError(std::string("Registered class ") + derived + " must have its base " + base +
           " first and alone (single inheritance)");
  return false;
}
}  // namespace detail

}  // namespace engine
