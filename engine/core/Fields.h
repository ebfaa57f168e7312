#pragma once
// Which field types a registered class may have, each described by one FieldType (engine/core/FieldType.h).
// Include this (not only Reflection.h) in the .cpp that registers a class: it defines TypeBuilder::Field.
// Nothing here reads content; the JSON forms are the content reader's (engine/content/FieldReader.h):
//
//   int32_t, float, double    number (ints must be whole and in range)
//   bool                      true / false
//   std::string               "text"
//   ENGINE_ENUM enums         "Value_Name" (or its index)
//   Vec2 / Vec3               [x, y] / [x, y] or [x, y, z]
//   Color                     [r, g, b] / [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa"
//   ObjectRef                 "Path/To/Child" inside the same template ("." = root), null = empty
//   Ref<T>                    as ObjectRef; the first T on that object
//   T* (T an Asset)           "AssetName" (checked to be a T), null = none
//   registered records        { "field": value, ... }
//   std::unique_ptr<T>        { "class": "Subclass", "field": value, ... } ("class" optional = T)
//   std::vector<X>            [ X, X, ... ]
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {

template <class T>
void AssignAs(void* field, const void* from) {
  *static_cast<T*>(field) = *static_cast<const T*>(from);
}

// The FieldType of F; every specialisation has a static Make() returning it.
template <class F>
struct DescribeField {
  static_assert(sizeof(F) == 0, "this field type cannot be registered (see engine/core/Fields.h)");
};

inline FieldType Described(FieldKind kind, const char* expected, std::type_index target = typeid(void)) {
  FieldType t;
  t.kind = kind;
  t.expected = expected;
  t.target = target;
  return t;
}

// A field of exactly the type T, copied by assignment.
template <class T>
FieldType Exactly(FieldKind kind, const char* expected) {
  FieldType t = Described(kind, expected);
  t.assign = &AssignAs<T>;
  return t;
}

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct DescribeField<T> {
  static FieldType Make() {
    FieldType t = Exactly<T>(std::is_integral_v<T> ? FieldKind::Integer : FieldKind::Real,
                             std::is_integral_v<T> ? "an integer" : "a number");
    t.lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    t.highest = static_cast<double>(std::numeric_limits<T>::max());
    t.isFloat32 = std::is_same_v<T, float>;
    t.setInteger = [](void* field, int64_t value) { *static_cast<T*>(field) = static_cast<T>(value); };
    t.setReal = [](void* field, double value) { *static_cast<T*>(field) = static_cast<T>(value); };
    return t;
  }
};

template <>
struct DescribeField<bool> {
  static FieldType Make() { return Exactly<bool>(FieldKind::Bool, "true or false"); }
};

template <>
struct DescribeField<std::string> {
  static FieldType Make() { return Exactly<std::string>(FieldKind::String, "a string"); }
};

template <ReflectedEnum E>
struct DescribeField<E> {
  static FieldType Make() {
    FieldType t = Exactly<E>(FieldKind::Enum, "an enumeration value name");
    t.setInteger = [](void* field, int64_t value) { *static_cast<E*>(field) = static_cast<E>(value); };
    t.names = &EnumNames<E>;
    return t;
  }
};

template <>
struct DescribeField<Vec2> {
  static FieldType Make() { return Exactly<Vec2>(FieldKind::Vec2, "[x, y]"); }
};

template <>
struct DescribeField<Vec3> {
  static FieldType Make() { return Exactly<Vec3>(FieldKind::Vec3, "[x, y] or [x, y, z]"); }
};

template <>
struct DescribeField<Color> {
  static FieldType Make() { return Exactly<Color>(FieldKind::Color, "[r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\""); }
};

template <>
struct DescribeField<ObjectRef> {
  static FieldType Make() {
    return Exactly<ObjectRef>(FieldKind::ObjectRef, "a path to an object of the same template, or null");
  }
};

template <class T>
  requires std::is_base_of_v<Component, T>
struct DescribeField<Ref<T>> {
  static FieldType Make() {
    FieldType t = Exactly<Ref<T>>(FieldKind::ComponentRef, "a path to an object of the same template, or null");
    t.target = std::type_index(typeid(T));
    t.get = [](const void* field) -> const void* { return static_cast<const Ref<T>*>(field)->Get(); };
    t.set = [](void* field, void* target) { *static_cast<Ref<T>*>(field) = Ref<T>(static_cast<T*>(target)); };
    t.findOn = [](SceneObject& object) -> void* { return object.GetComponent<T>(); };
    return t;
  }
};

template <class T>
  requires std::is_base_of_v<Asset, T>
struct DescribeField<T*> {
  static FieldType Make() {
    FieldType t = Exactly<T*>(FieldKind::AssetPointer, "an asset name, or null");
    t.target = std::type_index(typeid(std::remove_const_t<T>));
    t.get = [](const void* field) -> const void* { return *static_cast<T* const*>(field); };
    t.set = [](void* field, void* target) { *static_cast<T**>(field) = static_cast<T*>(target); };
    t.castAsset = [](Asset* asset) -> void* { return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(asset)); };
    return t;
  }
};

template <class T>
const FieldType& FieldTypeOf();

template <class T>
struct DescribeField<std::vector<T>> {
  static FieldType Make() {
    FieldType t = Described(FieldKind::List, "a list");
    t.element = &FieldTypeOf<T>();
    if constexpr (std::is_copy_assignable_v<T>) t.assign = &AssignAs<std::vector<T>>;
    t.count = [](const void* field) { return static_cast<const std::vector<T>*>(field)->size(); };
    t.resize = [](void* field, size_t count) { static_cast<std::vector<T>*>(field)->resize(count); };
    t.clear = [](void* field) { static_cast<std::vector<T>*>(field)->clear(); };
    t.at = [](void* field, size_t index) -> void* { return &(*static_cast<std::vector<T>*>(field))[index]; };
    return t;
  }
};

// Plain records registered with ENGINE_REGISTER_RECORD, held by value.
template <class T>
  requires(std::is_class_v<T> && !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T> &&
           requires(T * p) { EngineIsReflected(p); })
struct DescribeField<T> {
  static FieldType Make() {
    FieldType t = Described(FieldKind::Record, "an object", typeid(T));
    if constexpr (std::is_copy_assignable_v<T>) t.assign = &AssignAs<T>;
    return t;
  }
};

// Owned polymorphic records: the list keeps each entry's own class.
template <class T>
struct DescribeField<std::unique_ptr<T>> {
  static FieldType Make() {
    using Owner = std::unique_ptr<T>;
    FieldType t = Described(FieldKind::OwnedRecord, "an object (with an optional \"class\")", typeid(T));
    t.get = [](const void* field) -> const void* { return static_cast<const Owner*>(field)->get(); };
    t.set = [](void* field, void* target) { static_cast<Owner*>(field)->reset(static_cast<T*>(target)); };
    t.dynamicType = [](const void* field) { return std::type_index(typeid(**static_cast<const Owner*>(field))); };
    return t;
  }
};

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type = DescribeField<T>::Make();
  return type;
}

template <class C, class F>
void* MemberAddress(void* object, const void* member) {
  F C::*pointer;
  std::memcpy(&pointer, member, sizeof pointer);
  return std::addressof(static_cast<C*>(object)->*pointer);
}

}  // namespace detail

template <class C>
template <class F>
TypeBuilder<C>& TypeBuilder<C>::Field(const char* name, F C::*member) {
  FieldInfo f;
  static_assert(sizeof member <= sizeof f.member, "member pointers of this size are not supported");
  f.name = name;
  f.type = &detail::FieldTypeOf<F>();
  std::memcpy(f.member, &member, sizeof member);
  f.address = &detail::MemberAddress<C, F>;
  info_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace engine
