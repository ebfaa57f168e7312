#pragma once
// The type registry: maps class names used by content files to components, data assets and plain
// records, with their serialised fields. Content loading reads fields through it; copying a template
// copies exactly these fields (anything not registered starts at its default in the copy).
//
// In the header of a class with private fields:
//     class DishCtrl : public BaseBehaviour { ENGINE_REFLECT(DishCtrl) ... };
// In its .cpp (which includes engine/core/Fields.h):
//     ENGINE_REGISTER_COMPONENT(DishCtrl, BaseBehaviour) {
//       t.Field("dishType", &DishCtrl::dishType).Field("price", &DishCtrl::price);
//     }
// ENGINE_REGISTER_ASSET / ENGINE_REGISTER_RECORD do the same for data assets and plain records.
//
// The macro only defines how the class is registered; nothing runs until the module's or layer's list
// names it: `engine::RegisterClass<DishCtrl>();` in that layer's Register...Types() function, which the
// host, the test mains, the tools and the benchmarks call before loading content. A class named in a
// list without a registration fails to link (an undefined EngineRegisterClass(engine::TypeTag<X>)); a
// registered class left out of every list is reported by the RegisteredClassesTest unit test.
// Registering a class again does nothing, so lists may be called more than once.
//
// Only single, non-virtual inheritance is supported for registered classes (checked at registration).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class CloneContext;
struct FieldType;

enum class TypeCategory { Component, Asset, Record };

// One registered field: its name in content, its kind, and where it lives in an object of its class.
struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // The field inside `object` (an object of the registering class, or of a class derived from it).
  void* In(void* object) const { return address(object, member); }
  const void* In(const void* object) const { return address(const_cast<void*>(object), member); }

  // The member pointer, kept as bytes, and the function of its class and type that applies it.
  alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
  void* (*address)(void* object, const void* member) = nullptr;
};

struct TypeInfo {
  std::string name;
  TypeCategory category = TypeCategory::Record;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);  // typeid(void): no registered base
  const TypeInfo* base = nullptr;           // resolved by the registry (registration order is free)
  std::vector<FieldInfo> fields;
  std::function<void*()> create;                                // assets and records
  std::function<std::unique_ptr<Component>()> createComponent;  // components

  // Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view fieldName) const;
  bool IsA(const TypeInfo& other) const;
  // Every field of the chain, base fields first.
  void CollectFields(std::vector<const FieldInfo*>& out) const;
  // Copies every field of the chain (base fields first) from `source` to `target`, objects of this type.
  void CopyFields(const void* source, void* target, CloneContext& ctx) const;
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
  // Whether `type` is registered, without resolving bases (a list may name a class before its base).
  bool Contains(std::type_index type) const;

 private:
  void ResolveBases() const;
  std::vector<std::unique_ptr<TypeInfo>> types_;
  mutable bool dirty_ = false;
};

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Defined in engine/core/Fields.h, which the registering .cpp includes.
  template <class F>
  TypeBuilder& Field(const char* name, F C::*member);

 private:
  TypeInfo& info_;
};

template <class C>
struct Reflect;  // ENGINE_REFLECT befriends it so registration can reach private fields

// Names a registered class in the registration functions' signatures.
template <class C>
struct TypeTag {};

namespace detail {
bool BaseAtOffsetZero(std::ptrdiff_t offset, const char* derived, const char* base);

template <class C, class B>
std::ptrdiff_t BaseOffset() {
  alignas(C) static char storage[sizeof(C)];
  C* c = reinterpret_cast<C*>(storage);
  return reinterpret_cast<char*>(static_cast<B*>(c)) - storage;
}

template <class C, class B>
void RegisterType(const char* name, TypeCategory category, void (*describe)(TypeBuilder<C>&)) {
  if (TypeRegistry::Get().Contains(std::type_index(typeid(C)))) return;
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
}
}  // namespace detail

}  // namespace engine

// The registration function that ENGINE_REGISTER_* defines for C, declared where it is called (a class
// with no registration fails to link here).
template <class C>
void EngineRegisterListedClass() {
  void EngineRegisterClass(::engine::TypeTag<C>);
  EngineRegisterClass(::engine::TypeTag<C>{});
}

namespace engine {
// Registers C (idempotent); for the module and layer lists.
template <class C>
void RegisterClass() {
  ::EngineRegisterListedClass<C>();
}
}  // namespace engine

// Also marks the class as reflected where its registration is not visible (records held by value).
#define ENGINE_REFLECT(Class)             \
  friend struct ::engine::Reflect<Class>; \
  friend constexpr bool EngineIsReflected(Class*) { return true; }

// Defines how `Class` (derived from `Base`, or `void` for none) is registered under its own name; the
// braces that follow are the body of a function with a `TypeBuilder<Class>& t` parameter. Used at the
// global scope of the class's .cpp.
#define ENGINE_DETAIL_REGISTER(Class, Base, Category)                                                   \
  template <>                                                                                           \
  struct engine::Reflect<Class> {                                                                       \
    static void Describe(::engine::TypeBuilder<Class>& t);                                              \
  };                                                                                                    \
  void EngineRegisterClass(::engine::TypeTag<Class>);                                                   \
  void EngineRegisterClass(::engine::TypeTag<Class>) {                                                  \
    ::engine::detail::RegisterType<Class, Base>(#Class, Category, &::engine::Reflect<Class>::Describe); \
  }                                                                                                     \
  void engine::Reflect<Class>::Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& t)

#define ENGINE_REGISTER_COMPONENT(Class, Base) ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Component)
#define ENGINE_REGISTER_ASSET(Class, Base) ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Asset)
#define ENGINE_REGISTER_RECORD(Class, Base) ENGINE_DETAIL_REGISTER(Class, Base, ::engine::TypeCategory::Record)
