#pragma once
// The type registry: maps class names used by content files to components, data assets and plain
// records, with their serialised fields. Content loading reads fields through it; copying a template
// copies exactly these fields (anything not registered starts at its default in the copy).
//
// In the header of a class with private fields:
//     class DishCtrl : public BaseBehaviour { ENGINE_REFLECT(DishCtrl) ... };
// In its .cpp:
//     ENGINE_REGISTER_COMPONENT(DishCtrl, BaseBehaviour) {
//       t.Field("dishType", &DishCtrl::dishType).Field("price", &DishCtrl::price);
//     }
// ENGINE_REGISTER_ASSET / ENGINE_REGISTER_RECORD do the same for data assets and plain records.
// Registration runs from static initialisers; the build links libraries whole so none is dropped.
//
// Only single, non-virtual inheritance is supported for registered classes (checked at registration).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class LoadContext;
class CloneContext;

enum class TypeCategory { Component, Asset, Record };

struct FieldInfo {
  std::string name;
  std::string typeDescription;  // what the content must give, for error messages
  std::function<bool(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
  std::function<void(const void* source, void* target, CloneContext& ctx)> copy;
};

struct TypeInfo {
  std::string name;
  TypeCategory category = TypeCategory::Record;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);  // typeid(void): no registered base
  const TypeInfo* base = nullptr;            // resolved by the registry (registration order is free)
  std::vector<FieldInfo> fields;
  std::function<void*()> create;                              // assets and records
  std::function<std::unique_ptr<Component>()> createComponent;  // components

  // Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view fieldName) const;
  bool IsA(const TypeInfo& other) const;
  // Every field of the chain, base fields first.
  void CollectFields(std::vector<const FieldInfo*>& out) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Of() const {
    return Find(std::type_index(typeid(T)));
  }
  // The registered type of a live component (its most derived registered class).
  const TypeInfo* TypeOf(const Component& component) const;
  const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }

  TypeInfo& Add(std::unique_ptr<TypeInfo> info);

 private:
  void ResolveBases() const;
  std::vector<std::unique_ptr<TypeInfo>> types_;
  mutable bool dirty_ = false;
};

template <class T>
struct FieldTraits;  // specialised in engine/content/FieldTraits.h

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F>
  TypeBuilder& Field(const char* name, F C::*member);

 private:
  TypeInfo& info_;
};

template <class C>
struct Reflect;  // ENGINE_REFLECT befriends it so registration can reach private fields

namespace detail {
bool BaseAtOffsetZero(std::ptrdiff_t offset, const char* derived, const char* base);

template <class C, class B>
std::ptrdiff_t BaseOffset() {
  alignas(C) static char storage[sizeof(C)];
  C* c = reinterpret_cast<C*>(storage);
  return reinterpret_cast<char*>(static_cast<B*>(c)) - storage;
}

template <class C, class B>
TypeInfo& RegisterType(const char* name, TypeCategory category, void (*describe)(TypeBuilder<C>&)) {
  auto info = std::make_unique<TypeInfo>();
  // Content names classes without their namespace: "SpriteRenderer", not "engine::SpriteRenderer".
  std::string_view shortName = name;
  if (const auto cut = shortName.rfind("::"); cut != std::string_view::npos) shortName.remove_prefix(cut + 2);
  info->name = std::string(shortName);
  info->category = category;
  info->type = std::type_index(typeid(C));
  if constexpr (!std::is_void_v<B>) {
    info->baseType = std::type_index(typeid(B));
    BaseAtOffsetZero(BaseOffset<C, B>(), name, typeid(B).name());
  }
  if constexpr (std::is_base_of_v<Component, C>) {
    if constexpr (!std::is_abstract_v<C>) {
      info->createComponent = [] { return std::unique_ptr<Component>(new C()); };
    }
  } else if constexpr (!std::is_abstract_v<C>) {
    info->create = []() -> void* { return new C(); };
  }
  TypeInfo& ref = TypeRegistry::Get().Add(std::move(info));
  TypeBuilder<C> builder(ref);
  describe(builder);
  return ref;
}
}  // namespace detail

}  // namespace engine

// Also marks the class as reflected where its registration is not visible (records held by value).
#define ENGINE_REFLECT(Class)                  \
  friend struct ::engine::Reflect<Class>;      \
  friend constexpr bool EngineIsReflected(Class*) { return true; }

// Registers `Class` (derived from `Base`, or `void` for none) under its own name. The braces that
// follow are the body of a function with a `TypeBuilder<Class>& t` parameter.
#define ENGINE_DETAIL_REGISTER(Class, Base, Category)                                          \
  template <>                                                                                   \
  struct engine::Reflect<Class> {                                                               \
    static void Describe(::engine::TypeBuilder<Class>& t);                                      \
    static inline const ::engine::TypeInfo& info =                                              \
        ::engine::detail::RegisterType<Class, Base>(#Class, Category, &Reflect<Class>::Describe); \
  };                                                                                            \
  void engine::Reflect<Class>::Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& t)

#define ENGINE_REGISTER_COMPONENT(Class, Base) \
  ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Component)
#define ENGINE_REGISTER_ASSET(Class, Base) \
  ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Asset)
#define ENGINE_REGISTER_RECORD(Class, Base) \
  ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Record)
