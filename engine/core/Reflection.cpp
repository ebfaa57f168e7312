#include "engine/core/Reflection.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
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

void TypeInfo::CopyFields(const void* source, void* target, CloneContext& ctx) const {
  if (base) base->CopyFields(source, target, ctx);
  for (const FieldInfo& f : fields) CopyField(*f.type, f.In(source), f.In(target), ctx);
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

namespace {
// Lookups through hash tables: loading content asks for a class by its type for every field it reads.
// By name: built from the registry's list, the first class under a name winning as a walk of the list
// would find it. By type: keyed by the address of the type's name, which is one per type_info and cheap
// to hash (hashing a type_index hashes the whole name); a miss walks the list as before and is kept.
// Both are rebuilt when classes are added.
struct TypeIndex {
  size_t count = static_cast<size_t>(-1);
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<const char*, const TypeInfo*> byTypeName;

  void Sync(const std::vector<std::unique_ptr<TypeInfo>>& types) {
    if (count == types.size()) return;
    byName.clear();
    byTypeName.clear();
    for (const auto& t : types) byName.emplace(t->name, t.get());
    count = types.size();
  }
};
// The index of the one registry there is (TypeRegistry::Get).
TypeIndex& Index() {
  static TypeIndex index;
  return index;
}
}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  ResolveBases();
  TypeIndex& index = Index();
  index.Sync(types_);
  const auto it = index.byName.find(name);
  return it == index.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  ResolveBases();
  TypeIndex& index = Index();
  index.Sync(types_);
  if (const auto it = index.byTypeName.find(type.name()); it != index.byTypeName.end()) return it->second;
  const TypeInfo* found = nullptr;
  for (const auto& t : types_)
    if (t->type == type) {
      found = t.get();
      break;
    }
  index.byTypeName.emplace(type.name(), found);
  return found;
}

bool TypeRegistry::Contains(std::type_index type) const {
  for (const auto& t : types_)
    if (t->type == type) return true;
  return false;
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
