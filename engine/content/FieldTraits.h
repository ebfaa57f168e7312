/*
 * Ties each C++ field type, at compile time, to the code that reads it from JSON and the code that
 * copies it. TypeBuilder::Field picks the matching FieldTraits specialization and wraps its Read
 * and Copy in untyped functions stored in a FieldInfo; loading and cloning then call those without
 * knowing the type. Lists and records call back into the traits of their parts. Non-null object
 * and component references are only queued on the LoadContext during reading, so their fields must
 * keep their address until the queue has run, and on copying they pass through the CloneContext.
 */
#pragma once
// How each kind of serialised field is read from content JSON and copied with a template.
// Include this (not only Reflection.h) in the .cpp that registers a class.
//
// JSON forms:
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
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonText.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
std::string DescribeJson(const nlohmann::json& value);
bool ReadRecordFields(const TypeInfo& type, void* object, const nlohmann::json& value, LoadContext& ctx);
void CopyRecordFields(const TypeInfo& type, const void* source, void* target, CloneContext& ctx);
bool ParseHexColor(const std::string& text, Color& out);
}  // namespace detail

// Builds messages such as "expected a number, got the boolean true" and hands back Fail's result,
// so a reader can report and leave in a single return statement.
inline bool Expect(LoadContext& ctx, const char* expected, const nlohmann::json& got) {
  return ctx.Fail(std::string("expected ") + expected + ", got " + detail::DescribeJson(got));
}

// The first `count` entries of the list `j` into `out`: numbers within a float's range.
inline bool ReadFloats(const nlohmann::json& j, float* out, size_t count, const char* expected, LoadContext& ctx) {
  // `j` must be a list with at least `count` entries; the callers check its size first.
  for (size_t i = 0; i < count; ++i) {
    // The error quotes the whole list rather than the one entry, since `expected` describes the
    // form of the list.
    if (!j[i].is_number()) return Expect(ctx, expected, j);
    const double d = j[i].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return Expect(ctx, "numbers within the range of a 32-bit float (3.4e38)", j);
    out[i] = static_cast<float>(d);
  }
  return true;
}

// The condition depends on T, so it fires only when this general form is instantiated. Registering
// a field of a type that no specialization matches thus stops the build with this message.
template <class T>
struct FieldTraits {
  static_assert(sizeof(T) == 0, "no FieldTraits for this field type");
};

// Integers and floating-point numbers share this specialization and part ways at the `if
// constexpr`. bool counts as arithmetic in C++ and is excluded here because it has its own form,
// which accepts no numbers.
template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
struct FieldTraits<T> {
  static constexpr const char* kExpected = std::is_integral_v<T> ? "an integer" : "a number";
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (!j.is_number()) return Expect(ctx, kExpected, j);
    if constexpr (std::is_integral_v<T>) {
      const double d = j.get<double>();
      // Whole values pass however they are written: 3.0 reads as 3, but 2.5 is refused because its
      // floor is 2. For an int32_t, 3000000000 is refused as above 2147483647. This has to come
      // before the cast, which would otherwise change the value without a word.
      if (std::floor(d) != d || d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
          d > static_cast<double>(std::numeric_limits<T>::max()))
        return Expect(ctx, "a whole number in range", j);
      out = static_cast<T>(j.get<int64_t>());
    } else {
      // A number past the field's range would read as an infinity (1e39 in a 32-bit float, 1e400 anywhere).
      const double d = j.get<double>();
      // The range is symmetric, so one comparison with the absolute value covers both signs. In a
      // double field no finite number can exceed the maximum, hence the shorter message there.
      if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return Expect(ctx, std::is_same_v<T, float> ? "a number within the range of a 32-bit float (3.4e38)"
                                                    : "a finite number",
                      j);
      out = static_cast<T>(d);
    }
    return true;
  }
  // The context is unused for plain values but stays in the signature, because Field calls Copy in
  // the same way for every type.
  static void Copy(const T& src, T& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<bool> {
  static constexpr const char* kExpected = "true or false";
  // There is no conversion from other types: 0, 1 and "true" are all errors.
  static bool Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) return Expect(ctx, kExpected, j);
    out = j.get<bool>();
    return true;
  }
  static void Copy(const bool& src, bool& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<std::string> {
  static constexpr const char* kExpected = "a string";
  static bool Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) return Expect(ctx, kExpected, j);
    out = j.get<std::string>();
    return true;
  }
  static void Copy(const std::string& src, std::string& dst, CloneContext&) { dst = src; }
};

// A name is tried for strings and an index for integers; everything else, including an unknown
// name, falls through to the error that lists the valid names.
template <ReflectedEnum E>
struct FieldTraits<E> {
  static constexpr const char* kExpected = "an enumeration value name";
  static bool Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    if (j.is_string()) {
      if (auto v = ParseEnum<E>(j.get<std::string>())) {
        out = *v;
        return true;
      }
    } else if (j.is_number_integer()) {
      const auto i = j.get<int64_t>();
      // The upper bound is exclusive: with an EnumCount of 4, indices 0 to 3 are accepted.
      // Checking first keeps the cast from producing a value that has no name.
      if (i >= 0 && i < EnumCount<E>()) {
        out = static_cast<E>(i);
        return true;
      }
    }
    std::string names;
    for (auto n : EnumNames<E>()) names += (names.empty() ? "" : ", ") + std::string(n);
    return Expect(ctx, ("one of " + names).c_str(), j);
  }
  static void Copy(const E& src, E& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Vec2> {
  static constexpr const char* kExpected = "[x, y]";
  static bool Read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
    // Needs no preset, because the size check makes ReadFloats fill both entries or fail.
    float v[2];
    if (!j.is_array() || j.size() != 2) return Expect(ctx, kExpected, j);
    if (!ReadFloats(j, v, 2, kExpected, ctx)) return false;
    out = {v[0], v[1]};
    return true;
  }
  static void Copy(const Vec2& src, Vec2& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Vec3> {
  static constexpr const char* kExpected = "[x, y] or [x, y, z]";
  static bool Read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
    // z is preset to 0 for the two-number form, so [4, 5] reads as 4, 5, 0.
    float v[3] = {0.0f, 0.0f, 0.0f};
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return Expect(ctx, kExpected, j);
    if (!ReadFloats(j, v, j.size(), kExpected, ctx)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
  static void Copy(const Vec3& src, Vec3& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Color> {
  static constexpr const char* kExpected = "[r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\"";
  static bool Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
      // A string is treated only as a hex color; when it does not parse, `out` is still unchanged.
      if (detail::ParseHexColor(j.get<std::string>(), out)) return true;
      return Expect(ctx, kExpected, j);
    }
    // The preset alpha of 1 stands when the list has three entries.
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return Expect(ctx, kExpected, j);
    if (!ReadFloats(j, v, j.size(), kExpected, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static void Copy(const Color& src, Color& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<ObjectRef> {
  static constexpr const char* kExpected = "a path to an object of the same template, or null";
  // Null clears the reference at once. For a path, success here says only that the value is a
  // string; whether the object exists is found out when the deferred step runs.
  static bool Read(const nlohmann::json& j, ObjectRef& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) return Expect(ctx, kExpected, j);
    // `out` is captured by reference and must not move or be destroyed before the step runs, while
    // the path is copied because the JSON may be gone by then.
    ctx.Defer([&out, path = j.get<std::string>()](LoadContext& c) {
      SceneObject* o = c.ResolvePath(path);
      if (!o) return c.Fail("no object at path " + JsonText::Quote(path) + " in this template");
      out = o;
      return true;
    });
    return true;
  }
  // A plain assignment would leave the copy referring to the source's object, so the reference
  // goes through the context's mapping.
  static void Copy(const ObjectRef& src, ObjectRef& dst, CloneContext& ctx) { dst = ctx.Map(src); }
};

template <class T>
  requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
  static constexpr const char* kExpected = "a path to an object of the same template, or null";
  static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) return Expect(ctx, kExpected, j);
    // Works as for ObjectRef, with the same demand that `out` stays in place. The component is
    // looked up inside the deferred step because its object may not have been built, or given its
    // components, when the field is read.
    ctx.Defer([&out, path = j.get<std::string>()](LoadContext& c) {
      SceneObject* o = c.ResolvePath(path);
      if (!o) return c.Fail("no object at path " + JsonText::Quote(path) + " in this template");
      T* t = o->GetComponent<T>();
      if (!t) {
        // The type information serves only the message; for a class that is not registered the
        // text falls back to "no such component".
        const TypeInfo* ti = TypeRegistry::Get().Of<T>();
        return c.Fail("the object at " + JsonText::Quote(path) + " has no " + (ti ? ti->name : std::string("such")) +
                      " component");
      }
      out = t;
      return true;
    });
    return true;
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, CloneContext& ctx) { dst = ctx.Map(src); }
};

// The constraint needs T to be a complete type, so a .cpp that registers a pointer to an asset
// class must include that class's header and not just declare it.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct FieldTraits<T*> {
  static constexpr const char* kExpected = "an asset name, or null";
  // Defined further down, after ReadTemplateReference has been declared.
  static bool Read(const nlohmann::json& j, T*& out, LoadContext& ctx);
  // Only the pointer is copied: the source and its copy share the same asset, which the field does
  // not own.
  static void Copy(T* const& src, T*& dst, CloneContext&) { dst = src; }
};

// Templates are loaded on demand (a template may name another one that is built later).
class Template;
bool ReadTemplateReference(const nlohmann::json& j, Template*& out, LoadContext& ctx);

template <class T>
  requires std::is_base_of_v<Asset, T>
bool FieldTraits<T*>::Read(const nlohmann::json& j, T*& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) return Expect(ctx, kExpected, j);
  // const is stripped so that `const Template*` fields take this branch too. Templates may have to
  // be built on demand, whereas other assets must already be in the database when a field names
  // them.
  if constexpr (std::is_same_v<std::remove_const_t<T>, Template>) {
    Template* t = nullptr;
    if (!ReadTemplateReference(j, t, ctx)) return false;
    out = t;
    return true;
  } else {
    const std::string name = j.get<std::string>();
    T* a = ctx.Assets().template Find<std::remove_const_t<T>>(name);
    if (!a) {
      const TypeInfo* ti = TypeRegistry::Get().Of<std::remove_const_t<T>>();
      return ctx.Fail("no " + (ti ? ti->name : std::string("asset")) + " named " + JsonText::Quote(name));
    }
    out = a;
    return true;
  }
}

template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr const char* kExpected = "a list";
  static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) return Expect(ctx, kExpected, j);
    // resize alone would keep old elements, and a record entry that omits a key would then show a
    // leftover value. After clear, each element starts from its default.
    out.clear();
    out.resize(j.size());  // sized once: deferred reference fixes point into this storage
    for (size_t i = 0; i < j.size(); ++i) {
      // The index is pushed so that an error inside an element can be placed, and popped before
      // the result is tested so that a failure leaves the context balanced.
      ctx.Push(i);
      const bool ok = FieldTraits<T>::Read(j[i], out[i], ctx);
      ctx.Pop();
      if (!ok) return false;
    }
    return true;
  }
  static void Copy(const std::vector<T>& src, std::vector<T>& dst, CloneContext& ctx) {
    // Sizing the target drops surplus elements. The elements are then copied one by one instead of
    // by vector assignment, because references among them need remapping and owned records need
    // cloning.
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], ctx);
  }
};

// Plain records registered with ENGINE_REGISTER_RECORD, held by value.
template <class T>
  requires std::is_class_v<T> && (!std::is_base_of_v<Component, T>) && (!std::is_base_of_v<Asset, T>) &&
           requires(T* p) { EngineIsReflected(p); }
// Components and assets are excluded, so a field that holds one by value ends at the static_assert
// of the general template; they are to be held through Ref<T> or a pointer.
struct FieldTraits<T> {
  static constexpr const char* kExpected = "an object";
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    // The lookup happens on each read, not at registration, so a record may be registered after
    // the class that contains it.
    const TypeInfo* ti = TypeRegistry::Get().Of<T>();
    if (!ti) return ctx.Fail("internal: record type not registered");
    return detail::ReadRecordFields(*ti, &out, j, ctx);
  }
  static void Copy(const T& src, T& dst, CloneContext& ctx) {
    const TypeInfo* ti = TypeRegistry::Get().Of<T>();
    if (ti) detail::CopyRecordFields(*ti, &src, &dst, ctx);
  }
};

// Owned polymorphic records: the list keeps each entry's own class.
template <class T>
struct FieldTraits<std::unique_ptr<T>> {
  static constexpr const char* kExpected = "an object (with an optional \"class\")";
  static bool Read(const nlohmann::json& j, std::unique_ptr<T>& out, LoadContext& ctx) {
    if (!j.is_object()) return Expect(ctx, kExpected, j);
    const TypeInfo* base = TypeRegistry::Get().Of<T>();
    if (!base) return ctx.Fail("internal: record type not registered");
    // Without a "class" key the object is created as T itself, so T then needs a create function.
    const TypeInfo* type = base;
    if (auto it = j.find("class"); it != j.end()) {
      if (!it->is_string()) return Expect(ctx, "a class name", *it);
      type = TypeRegistry::Get().Find(it->template get<std::string>());
      // The class must be known, be T or derive from it, and be one that can be created; failing
      // any of these gives the same error.
      if (!type || !type->IsA(*base) || !type->create)
        return ctx.Fail(JsonText::Quote(it->template get<std::string>()) + " is not a kind of " + base->name);
    }
    out.reset(static_cast<T*>(type->create()));
    // The keys are matched against the chosen class, so a subclass's own fields are accepted. The
    // object is passed on as a void pointer that Field's functions cast back to their own class,
    // which requires a subclass and its T part to start at the same address.
    return detail::ReadRecordFields(*type, out.get(), j, ctx);
  }
  static void Copy(const std::unique_ptr<T>& src, std::unique_ptr<T>& dst, CloneContext& ctx) {
    if (!src) {
      dst.reset();
      return;
    }
    // typeid on the object itself, not on the pointer, yields its actual class when T is
    // polymorphic. A subclass entry is thus cloned as that subclass and not cut down to T.
    const TypeInfo* type = TypeRegistry::Get().Find(std::type_index(typeid(*src)));
    if (!type || !type->create) return;
    // The copy gets an object of its own, since two unique_ptrs must not own the same one.
    dst.reset(static_cast<T*>(type->create()));
    detail::CopyRecordFields(*type, src.get(), dst.get(), ctx);
  }
};

// Captures the member pointer in two functions that take untyped objects, which is how FieldInfo
// can treat all fields alike. Both cast to C, so they must be given objects of the class the field
// was registered on. Returning the builder allows calls to be chained.
template <class C>
template <class F>
TypeBuilder<C>& TypeBuilder<C>::Field(const char* name, F C::*member) {
  FieldInfo f;
  f.name = name;
  f.typeDescription = FieldTraits<F>::kExpected;
  f.read = [member](void* object, const nlohmann::json& value, LoadContext& ctx) {
    return FieldTraits<F>::Read(value, static_cast<C*>(object)->*member, ctx);
  };
  f.copy = [member](const void* source, void* target, CloneContext& ctx) {
    FieldTraits<F>::Copy(static_cast<const C*>(source)->*member, static_cast<C*>(target)->*member, ctx);
  };
  info_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace engine
