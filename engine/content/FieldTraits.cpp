/*
 * Holds the parts of field reading and copying that do not depend on a field's C++ type. Records
 * are handled by walking their registered fields and calling the read or copy function stored in
 * each, which leads back into the typed code, so nested records recurse through here.
 */
#include "engine/content/FieldTraits.h"

#include <cstdio>

#include "engine/content/JsonText.h"
#include "engine/content/Template.h"

namespace engine {
namespace detail {

std::string DescribeJson(const nlohmann::json& value) {
  const std::string text = JsonText::Cut(value.dump());
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::string: return "the string " + text;
    case nlohmann::json::value_t::boolean: return "the boolean " + text;
    case nlohmann::json::value_t::array: return "the list " + text;
    case nlohmann::json::value_t::object: return "an object " + text;
    default: return "the number " + text;
  }
}

// Only keys present in the JSON touch the object; other fields keep their values. Push and Pop
// must stay paired on the failing paths too.
bool ReadRecordFields(const TypeInfo& type, void* object, const nlohmann::json& value, LoadContext& ctx) {
  if (!value.is_object()) return Expect(ctx, ("an object (" + type.name + ")").c_str(), value);
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key() == "class") continue;
    const FieldInfo* f = type.FindField(it.key());
    ctx.Push(it.key());
    if (!f) {
      ctx.Fail("unknown field " + JsonText::Quote(it.key()) + " of " + type.name);
      ctx.Pop();
      return false;
    }
    const bool ok = f->read(object, it.value(), ctx);
    ctx.Pop();
    if (!ok) return false;
  }
  return true;
}

// Both pointers must be objects of `type`. The shared context lets references be remapped while
// plain values are assigned.
void CopyRecordFields(const TypeInfo& type, const void* source, void* target, CloneContext& ctx) {
  std::vector<const FieldInfo*> fields;
  type.CollectFields(fields);
  for (const FieldInfo* f : fields) f->copy(source, target, ctx);
}

// Writes `out` only on success; six digits leave alpha at 255.
bool ParseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned x = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char ch = text[1 + i * 2 + k];
      x *= 16;
      if (ch >= '0' && ch <= '9') x += ch - '0';
      else if (ch >= 'a' && ch <= 'f') x += ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F') x += ch - 'A' + 10;
      else return false;
    }
    v[i] = x;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace detail

// `j` must be a string, since get throws on other types. An error already set by RequireTemplate
// is kept.
bool ReadTemplateReference(const nlohmann::json& j, Template*& out, LoadContext& ctx) {
  const std::string name = j.get<std::string>();
  Template* t = ctx.RequireTemplate(name);
  if (!t) {
    if (!ctx.Failed()) ctx.Fail("no template named " + JsonText::Quote(name));
    return false;
  }
  out = t;
  return true;
}

}  // namespace engine
