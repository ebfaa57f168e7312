/*
 * Turns content JSON into fields that are known only at run time, as a FieldType and an untyped
 * address. ReadField picks a reader by the field's kind; lists, records and owned records come
 * back into it for their parts, so nesting in the JSON becomes recursion here. Plain values are
 * stored at once, while non-null object and component references are queued on the LoadContext and
 * stored when it runs them, so field addresses must stay put until then. A value that does not fit
 * puts its error in the context, and false travels up through the callers.
 */
#include "engine/content/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonText.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Template.h"
#include "engine/core/FieldType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
using nlohmann::json;

// The default case takes in nlohmann's signed, unsigned and floating number types alike.
std::string DescribeJson(const json& value) {
  const std::string text = JsonText::Cut(value.dump());
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::string: return "the string " + text;
    case json::value_t::boolean: return "the boolean " + text;
    case json::value_t::array: return "the list " + text;
    case json::value_t::object: return "an object " + text;
    default: return "the number " + text;
  }
}

// Each pair of hex digits becomes one channel: "#ff8000" has 7 characters, so (7 - 1) / 2 = 3
// pairs give 255, 128 and 0, and alpha keeps its preset 255, which makes the color opaque. The
// result is 1, 0.502, 0, 1. `out` is written only after the whole text has parsed, so a bad digit
// leaves it as it was.
bool ParseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned x = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char ch = text[1 + i * 2 + k];
      x *= 16;
      if (ch >= '0' && ch <= '9')
        x += ch - '0';
      else if (ch >= 'a' && ch <= 'f')
        x += ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F')
        x += ch - 'A' + 10;
      else
        return false;
    }
    v[i] = x;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// The first `count` entries of the list `j` into `out`: numbers within a float's range.
bool ReadFloats(const json& j, float* out, size_t count, const char* expected, LoadContext& ctx) {
  // The caller must have checked that `j` is a list of at least `count` entries, because the
  // indexing here does not. On failure the entries before the bad one are already in `out`, which
  // is why callers pass a local array and not the field.
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return Expect(ctx, expected, j);
    const double d = j[i].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return Expect(ctx, "numbers within the range of a 32-bit float (3.4e38)", j);
    out[i] = static_cast<float>(d);
  }
  return true;
}

bool ReadInteger(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (!j.is_number()) return Expect(ctx, type.expected, j);
  const double d = j.get<double>();
  // The test is on the value and not on how it is written: 3.0 passes as 3, while 2.5 fails
  // because its floor is 2. The range is tested before the conversion, so an oversized number is
  // reported instead of being cut down to fit.
  if (std::floor(d) != d || d < type.lowest || d > type.highest) return Expect(ctx, "a whole number in range", j);
  type.setInteger(field, j.get<int64_t>());
  return true;
}

bool ReadReal(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (!j.is_number()) return Expect(ctx, type.expected, j);
  // A number past the field's range would read as an infinity (1e39 in a 32-bit float, 1e400 anywhere).
  const double d = j.get<double>();
  // One bound serves both signs through fabs; isFloat32 only chooses the wording of the error.
  if (!std::isfinite(d) || std::fabs(d) > type.highest)
    return Expect(ctx, type.isFloat32 ? "a number within the range of a 32-bit float (3.4e38)" : "a finite number", j);
  type.setReal(field, d);
  return true;
}

// The stored integer is the position in names(), so with three names the indices 0 to 2 are
// accepted and 3 is refused. A name must match exactly, including case. An unknown name, a bad
// index or another JSON type all end in the error that lists the valid names.
bool ReadEnum(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  const auto& names = type.names();
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == text) {
        type.setInteger(field, static_cast<int64_t>(i));
        return true;
      }
  } else if (j.is_number_integer()) {
    const auto i = j.get<int64_t>();
    if (i >= 0 && i < static_cast<int64_t>(names.size())) {
      type.setInteger(field, i);
      return true;
    }
  }
  std::string list;
  for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  // The temporary string lives until the call returns, and Expect copies the text, so the pointer
  // stays valid long enough.
  return Expect(ctx, ("one of " + list).c_str(), j);
}

bool ReadColor(const FieldType& type, Color& out, const json& j, LoadContext& ctx) {
  if (j.is_string()) {
    if (ParseHexColor(j.get<std::string>(), out)) return true;
    return Expect(ctx, type.expected, j);
  }
  // Alpha is preset to 1, so a list of three numbers gives an opaque color.
  float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return Expect(ctx, type.expected, j);
  if (!ReadFloats(j, v, j.size(), type.expected, ctx)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Object and component references name a path inside the template being built, resolved once it is whole.
bool ReadReference(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (j.is_null()) {
    if (type.kind == FieldKind::ObjectRef)
      *static_cast<ObjectRef*>(field) = {};
    else
      type.set(field, nullptr);
    return true;
  }
  if (!j.is_string()) return Expect(ctx, type.expected, j);
  // The path is copied because the JSON need not outlive this call, but `type` and `field` are
  // held by address: the FieldType must live on and the field must not move until the deferred
  // step has run. Returning true below therefore only means that the value has the right form; a
  // wrong path or a missing component shows up later, through `c`.
  ctx.Defer([&type, field, path = j.get<std::string>()](LoadContext& c) {
    SceneObject* o = c.ResolvePath(path);
    if (!o) return c.Fail("no object at path " + JsonText::Quote(path) + " in this template");
    if (type.kind == FieldKind::ObjectRef) {
      *static_cast<ObjectRef*>(field) = o;
      return true;
    }
    void* component = type.findOn(*o);
    if (!component) {
      const TypeInfo* ti = TypeRegistry::Get().Find(type.target);
      return c.Fail("the object at " + JsonText::Quote(path) + " has no " + (ti ? ti->name : std::string("such")) +
                    " component");
    }
    type.set(field, component);
    return true;
  });
  return true;
}

// Templates are loaded on demand (a template may name another one that is built later).
bool ReadTemplateReference(const json& j, Template*& out, LoadContext& ctx) {
  const std::string name = j.get<std::string>();
  Template* t = ctx.RequireTemplate(name);
  if (!t) {
    // RequireTemplate may already have put a more exact error in the context, such as a template
    // that includes itself, so the general message is used only when there is none.
    if (!ctx.Failed()) ctx.Fail("no template named " + JsonText::Quote(name));
    return false;
  }
  out = t;
  return true;
}

bool ReadAssetPointer(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (j.is_null()) {
    type.set(field, nullptr);
    return true;
  }
  if (!j.is_string()) return Expect(ctx, type.expected, j);
  // A template may still have to be built, so it goes through RequireTemplate; any other asset
  // must already be found in the database by now.
  if (type.target == std::type_index(typeid(Template))) {
    Template* t = nullptr;
    if (!ReadTemplateReference(j, t, ctx)) return false;
    type.set(field, t);
    return true;
  }
  const std::string name = j.get<std::string>();
  void* asset = ctx.Assets().Find(name, type.castAsset);
  if (!asset) {
    const TypeInfo* ti = TypeRegistry::Get().Find(type.target);
    return ctx.Fail("no " + (ti ? ti->name : std::string("asset")) + " named " + JsonText::Quote(name));
  }
  type.set(field, asset);
  return true;
}

bool ReadList(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (!j.is_array()) return Expect(ctx, type.expected, j);
  // Clearing first makes every element start fresh, so an entry that omits a key cannot inherit
  // the value of an older element at the same index.
  type.clear(field);
  type.resize(field, j.size());  // sized once: deferred reference fixes point into this storage
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.Push(i);
    const bool ok = ReadField(*type.element, type.at(field, i), j[i], ctx);
    ctx.Pop();
    if (!ok) return false;
  }
  return true;
}

bool ReadOwnedRecord(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  if (!j.is_object()) return Expect(ctx, type.expected, j);
  const TypeInfo* base = TypeRegistry::Get().Find(type.target);
  if (!base) return ctx.Fail("internal: record type not registered");
  const TypeInfo* own = base;
  if (auto it = j.find("class"); it != j.end()) {
    if (!it->is_string()) return Expect(ctx, "a class name", *it);
    own = TypeRegistry::Get().Find(it->get<std::string>());
    if (!own || !own->IsA(*base) || !own->create)
      return ctx.Fail(JsonText::Quote(it->get<std::string>()) + " is not a kind of " + base->name);
  }
  // The new object is put in the field before its own fields are read, so references inside it are
  // deferred against its final address. If a key then fails, the partly filled object stays in the
  // field. The fields come from the chosen class, not from the declared one, so keys of a subclass
  // are accepted.
  type.set(field, own->create());
  return ReadRecordFields(*own, const_cast<void*>(type.get(field)), j, ctx);
}
}  // namespace

bool Expect(LoadContext& ctx, const char* expected, const json& got) {
  return ctx.Fail(std::string("expected ") + expected + ", got " + DescribeJson(got));
}

// The casts below trust `type`: `field` must point to a live object of just the C++ type that the
// kind stands for.
bool ReadField(const FieldType& type, void* field, const json& j, LoadContext& ctx) {
  switch (type.kind) {
    case FieldKind::Integer: return ReadInteger(type, field, j, ctx);
    case FieldKind::Real: return ReadReal(type, field, j, ctx);
    case FieldKind::Bool:
      if (!j.is_boolean()) return Expect(ctx, type.expected, j);
      *static_cast<bool*>(field) = j.get<bool>();
      return true;
    case FieldKind::String:
      if (!j.is_string()) return Expect(ctx, type.expected, j);
      *static_cast<std::string*>(field) = j.get<std::string>();
      return true;
    case FieldKind::Enum: return ReadEnum(type, field, j, ctx);
    case FieldKind::Vec2: {
      float v[2];
      if (!j.is_array() || j.size() != 2) return Expect(ctx, type.expected, j);
      if (!ReadFloats(j, v, 2, type.expected, ctx)) return false;
      *static_cast<Vec2*>(field) = {v[0], v[1]};
      return true;
    }
    case FieldKind::Vec3: {
      // The preset supplies z for the short form: [1, 2] reads as 1, 2, 0.
      float v[3] = {0.0f, 0.0f, 0.0f};
      if (!j.is_array() || j.size() < 2 || j.size() > 3) return Expect(ctx, type.expected, j);
      if (!ReadFloats(j, v, j.size(), type.expected, ctx)) return false;
      *static_cast<Vec3*>(field) = {v[0], v[1], v[2]};
      return true;
    }
    case FieldKind::Color: return ReadColor(type, *static_cast<Color*>(field), j, ctx);
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: return ReadReference(type, field, j, ctx);
    case FieldKind::AssetPointer: return ReadAssetPointer(type, field, j, ctx);
    // A record held by value is filled in place, so keys missing from the JSON keep whatever the
    // enclosing object's constructor set.
    case FieldKind::Record: {
      const TypeInfo* record = TypeRegistry::Get().Find(type.target);
      if (!record) return ctx.Fail("internal: record type not registered");
      return ReadRecordFields(*record, field, j, ctx);
    }
    case FieldKind::OwnedRecord: return ReadOwnedRecord(type, field, j, ctx);
    case FieldKind::List: return ReadList(type, field, j, ctx);
  }
  return ctx.Fail("internal: unknown field kind");
}

// The walk goes over the JSON's keys, not the type's fields, which is how misspelled keys are
// caught. nlohmann's json keeps its keys sorted, so of two bad fields the alphabetically first is
// reported, whatever their order in the file.
bool ReadRecordFields(const TypeInfo& type, void* object, const json& value, LoadContext& ctx) {
  if (!value.is_object()) return Expect(ctx, ("an object (" + type.name + ")").c_str(), value);
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key() == "class") continue;
    const FieldInfo* f = type.FindField(it.key());
    ctx.Push(it.key());
    if (!f) {
      // Fail comes before Pop so that the offending key is still part of the current place when
      // the error is made.
      ctx.Fail("unknown field " + JsonText::Quote(it.key()) + " of " + type.name);
      ctx.Pop();
      return false;
    }
    const bool ok = ReadField(*f->type, f->In(object), it.value(), ctx);
    ctx.Pop();
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine
