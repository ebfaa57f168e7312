/*
 * Turns a content folder, or JSON given as text, into assets in two passes. The first loads
 * registered file kinds at once, while each JSON document is parsed and queued in pending_ with an
 * empty asset already in the database. Finish is the second: it reads the data assets, builds
 * templates and scenes into object trees, then runs the validators. Documents can therefore refer
 * to each other in any order, and a template that another one needs is built on demand by
 * RequireTemplate. Fail keeps the first error for the loader as a whole.
 */
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/FieldReader.h"
#include "engine/content/JsonText.h"
#include "engine/content/Template.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectFactory.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Function-local statics are built on first use, so registrations may come from static
// initialisers in other files, whatever order those run in. The registries are shared by all
// loaders.
std::map<std::string, ContentLoader::FileKindLoader>& FileKinds() {
  static std::map<std::string, ContentLoader::FileKindLoader> kinds;
  return kinds;
}
std::vector<std::pair<std::string, ContentLoader::Validator>>& Validators() {
  static std::vector<std::pair<std::string, ContentLoader::Validator>> v;
  return v;
}

// The full set of keys BuildNode accepts. A new one must also be handled there or in
// ApplyObjectProperties, and named in BuildNode's error text.
const char* const kNodeKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                 "scale", "components", "children", "template"};

bool IsNodeKey(const std::string& key) {
  return std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) != std::end(kNodeKeys);
}
}  // namespace

// The extension is compared with path::extension(), so it includes the dot and its case matters
// (".png"). Registering it again replaces the loader.
void ContentLoader::RegisterFileKind(std::string extension, FileKindLoader loader) {
  FileKinds()[std::move(extension)] = std::move(loader);
}

void ContentLoader::RegisterValidator(std::string name, Validator validator) {
  // A known name has its check replaced in place and keeps its position in the running order.
  for (auto& [known, check] : Validators())
    if (known == name) {
      check = std::move(validator);
      return;
    }
  Validators().emplace_back(std::move(name), std::move(validator));
}

// The first error wins: a nested template that fails reports before the templates that include it,
// so their later failures do not hide the cause.
bool ContentLoader::Fail(ContentError e) {
  if (!failed_) {
    failed_ = true;
    error_ = std::move(e);
  }
  return false;
}

bool ContentLoader::LoadAll(const fs::path& contentDir) {
  std::error_code ec;
  if (!fs::is_directory(contentDir, ec))
    return Fail({contentDir.string(), "", "the content folder does not exist or is not a folder"});

  // Sorted walk: the order of loading (and of every message) does not depend on the file system.
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(contentDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) return Fail({contentDir.string(), "", "cannot list the content folder: " + ec.message()});
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    // Lexically: a file that is a symbolic link into another folder still belongs where it is listed.
    const fs::path rel = file.lexically_relative(contentDir);
    // For data/items/sword.json, top is "data" and the name is "sword"; the folders between play
    // no part. For a file directly in the content folder, top is the file's own name.
    const std::string top = rel.begin() != rel.end() ? rel.begin()->string() : "";
    const std::string ext = file.extension().string();
    const std::string display = (contentDir.filename() / rel).string();
    const std::string name = file.stem().string();
    // The manifest metadata at the top of the folder is read by the host (ManifestMetadata), not an asset.
    if (rel == "manifest.json") continue;
    if (ext == ".json" && (top == "data" || top == "templates" || top == "scenes")) {
      const std::string kind = top == "data" ? "data" : top == "templates" ? "template" : "scene";
      if (!ParseFile(file, kind, name, display)) return false;
      continue;
    }
    auto k = FileKinds().find(ext);
    if (k == FileKinds().end()) continue;  // notes, licences and sources of art are not assets
    // Starts with the path filled in, so a loader need only set the message.
    ContentError err{display, "", ""};
    std::unique_ptr<Asset> asset = k->second(file, err);
    if (!asset) {
      if (err.message.empty()) err.message = "cannot be loaded";
      return Fail(err);
    }
    asset->SetName(name);
    asset->SetSourceFile(display);
    // Stricter than AssetDatabase::Add, which lets different types share a name: with a loader for
    // .png, data/sword.json and art/sword.png cannot both load. Queued JSON is found here too, as
    // its empty asset is already in the database.
    if (assets_.FindAny(name))
      return Fail({display, "", "a second asset named " + JsonText::Quote(name) + " (asset names must be unique)"});
    assets_.Add(std::move(asset));
  }
  return Finish();
}

bool ContentLoader::ParseFile(const fs::path& file, const std::string& kind, std::string name,
                              const std::string& displayPath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail({displayPath, "", "cannot be read"});
  std::stringstream buffer;
  buffer << in.rdbuf();
  auto parsed = std::make_shared<json>();
  ContentError error{displayPath, "", ""};
  if (!JsonText::Parse(buffer.str(), *parsed, error)) return Fail(std::move(error));
  Pending p{std::move(name), displayPath, kind, std::move(parsed), nullptr};
  return AddPending(std::move(p));
}

// Only queues the document: its asset stays empty until Finish runs. Errors show kind and name,
// such as "data sword", in place of a file path.
bool ContentLoader::LoadText(std::string_view kind, std::string_view name, std::string_view jsonText) {
  auto parsed = std::make_shared<json>();
  const std::string file = std::string(kind) + " " + std::string(name);
  ContentError error{file, "", ""};
  if (!JsonText::Parse(jsonText, *parsed, error)) return Fail(std::move(error));
  return AddPending({std::string(name), file, std::string(kind), std::move(parsed), nullptr});
}

bool ContentLoader::AddPending(Pending p) {
  if (assets_.FindAny(p.name) || FindPending(p.name, ""))
    return Fail({p.file, "", "a second asset named " + JsonText::Quote(p.name) + " (asset names must be unique)"});
  if (p.kind == "data") {
    if (!CreateDataShell(p)) return false;
  } else {
    auto t = std::make_unique<Template>();
    t->SetName(p.name);
    t->SetSourceFile(p.file);
    p.asset = assets_.Add(std::move(t));
  }
  pending_.push_back(std::move(p));
  return true;
}

// An empty kind matches any kind. The pointer goes into pending_, so adding another document may
// invalidate it.
ContentLoader::Pending* ContentLoader::FindPending(std::string_view name, std::string_view kind) {
  for (auto& p : pending_)
    if (p.name == name && (kind.empty() || p.kind == kind)) return &p;
  return nullptr;
}

// Checks the class and creates the asset without reading its fields. ReadData relies on these
// checks: it looks the class up again without repeating them.
bool ContentLoader::CreateDataShell(Pending& p) {
  const json& j = *p.json;
  if (!j.is_object()) return Fail({p.file, "/", "expected an object with a \"class\""});
  auto cls = j.find("class");
  if (cls == j.end() || !cls->is_string()) return Fail({p.file, "/class", "expected the name of a data-asset class"});
  const TypeInfo* type = TypeRegistry::Get().Find(cls->get<std::string>());
  if (!type || type->category != TypeCategory::Asset || !type->create)
    return Fail({p.file, "/class", JsonText::Quote(cls->get<std::string>()) + " is not a data-asset class"});
  std::unique_ptr<Asset> asset(static_cast<Asset*>(type->create()));
  asset->SetName(p.name);
  asset->SetSourceFile(p.file);
  p.asset = assets_.Add(std::move(asset));
  return true;
}

bool ContentLoader::ReadData(Pending& p) {
  const TypeInfo* type = TypeRegistry::Get().Find((*p.json)["class"].get<std::string>());
  LoadContext ctx(assets_, p.file);
  ctx.SetLoader(this);
  if (!ReadRecordFields(*type, p.asset, *p.json, ctx) || !ctx.RunDeferred()) return Fail(ctx.Error());
  // A null json marks the document as read, so a later Finish skips it.
  p.json.reset();
  return true;
}

bool ContentLoader::Finish() {
  if (failed_) return false;
  // Every data asset exists (empty) before any is read, so references between them never depend on
  // file order.
  for (size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i].kind == "data" && pending_[i].json && !ReadData(pending_[i])) return false;
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].kind == "data") continue;  // only templates and scenes are Templates
    auto* t = static_cast<Template*>(pending_[i].asset);
    // May be built already, if an earlier document that includes it went through RequireTemplate.
    if (!t->IsBuilt() && !BuildTemplate(pending_[i], nullptr)) return false;
  }
  // The rules run last, when they can look at finished assets, and in the order they were
  // registered; the first broken one ends the load.
  for (auto& [name, validator] : Validators()) {
    ContentError e;
    if (!validator(assets_, e)) {
      if (e.message.empty()) e.message = "breaks the rule \"" + name + "\"";
      return Fail(e);
    }
  }
  return true;
}

Template* ContentLoader::RequireTemplate(std::string_view name, LoadContext& from) {
  Pending* p = FindPending(name, "template");
  if (!p) {
    auto* t = assets_.Find<Template>(name);
    if (!t) from.Fail("no template named " + JsonText::Quote(name));
    return t;
  }
  auto* t = static_cast<Template*>(p->asset);
  if (t->IsBuilt()) return t;
  // Still building means it is further up the current chain. If a includes b and b includes a,
  // building a reaches b, which asks for a again and fails here instead of recursing without end.
  if (t->IsBuilding()) {
    from.Fail("template " + JsonText::Quote(name) + " includes itself");
    return nullptr;
  }
  if (!BuildTemplate(*p, &from)) {
    from.Fail("template " + JsonText::Quote(name) + " could not be built: " + error_.ToString());
    return nullptr;
  }
  return t;
}

bool ContentLoader::BuildTemplate(Pending& p, LoadContext* from) {
  (void)from;
  auto* tpl = static_cast<Template*>(p.asset);
  tpl->SetBuilding(true);
  LoadContext ctx(assets_, p.file);
  ctx.SetLoader(this);
  const json& j = *p.json;
  bool ok = true;
  if (p.kind == "scene") {
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
      ok = ctx.Fail("expected { \"objects\": [ ... ] }");
    } else {
      ctx.Push("objects");
      for (size_t i = 0; ok && i < j["objects"].size(); ++i) {
        ctx.Push(i);
        ok = BuildNode(j["objects"][i], nullptr, *tpl, ctx, "Object") != nullptr;
        ctx.Pop();
      }
      ctx.Pop();
    }
  } else {
    ok = BuildNode(j, nullptr, *tpl, ctx, p.name) != nullptr;
  }
  if (ok) {
    // Deferred work waits until the whole tree exists, so it can reach objects that come later in
    // the document.
    std::vector<SceneObject*> roots;
    for (size_t i = 0; i < tpl->RootCount(); ++i) roots.push_back(tpl->RootAt(i));
    ctx.SetPathRoots(std::move(roots));
    ok = ctx.RunDeferred();
  }
  tpl->SetBuilding(false);
  if (!ok) {
    // Drops the half-built tree; the template itself stays in the database, empty and not marked
    // as built.
    tpl->Clear();
    return Fail(ctx.Error());
  }
  tpl->SetBuilt(true);
  p.json.reset();
  return true;
}

// Only keys present in the node are applied, so a node made from a template keeps the copied
// values for the rest.
bool ContentLoader::ApplyObjectProperties(const json& node, SceneObject& object, LoadContext& ctx) {
  auto field = [&](const char* key, auto& value) {
    ctx.Push(key);
    const bool ok = ReadField(detail::FieldTypeOf<std::decay_t<decltype(value)>>(), &value, node[key], ctx);
    ctx.Pop();
    return ok;
  };
  if (node.contains("name")) {
    std::string name;
    if (!field("name", name)) return false;
    object.SetName(name);
  }
  if (node.contains("tag")) {
    std::string tag;
    if (!field("tag", tag)) return false;
    object.SetTag(tag);
  }
  if (node.contains("active")) {
    bool active = true;
    if (!field("active", active)) return false;
    object.SetActive(active);
  }
  if (node.contains("position")) {
    Vec3 p;
    if (!field("position", p)) return false;
    object.SetLocalPosition(p);
  }
  if (node.contains("rotation")) {
    float r = 0;
    if (!field("rotation", r)) return false;
    object.SetLocalRotation(r);
  }
  if (node.contains("scale")) {
    // One number scales all three axes: 2 gives (2, 2, 2). A list of two gets a depth scale of 1:
    // [2, 3] gives (2, 3, 1).
    if (node["scale"].is_number()) {
      float s = 1.0f;
      if (!field("scale", s)) return false;
      object.SetLocalScale({s, s, s});
    } else {
      Vec3 s;
      if (!field("scale", s)) return false;
      if (node["scale"].size() == 2) s.z = 1.0f;
      object.SetLocalScale(s);
    }
  }
  return true;
}

bool ContentLoader::AddComponents(const json& list, SceneObject& object, LoadContext& ctx) {
  ctx.Push("components");
  if (!list.is_array()) {
    Expect(ctx, "a list of components", list);
    ctx.Pop();
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    ctx.Push(i);
    const json& c = list[i];
    auto cls = c.is_object() ? c.find("class") : c.end();
    if (!c.is_object() || cls == c.end() || !cls->is_string()) {
      // Returns without popping the path: a failure ends the build, and BuildTemplate drops this
      // context without running its deferred work.
      ctx.Fail("expected a component: an object with a \"class\"");
      return false;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(cls->get<std::string>());
    if (!type || type->category != TypeCategory::Component) {
      ctx.Push("class");
      ctx.Fail(JsonText::Quote(cls->get<std::string>()) + " is not a component class");
      return false;
    }
    if (!type->createComponent) {
      ctx.Fail("\"" + type->name + "\" is abstract and cannot be placed on an object");
      return false;
    }
    // Attached first, then filled in place. If reading fails, the component goes with the tree
    // that BuildTemplate clears. On a cloned node it joins the components the clone brought along.
    Component* made = object.AttachComponent(type->createComponent(), false);
    if (!ReadRecordFields(*type, made, c, ctx)) return false;
    ctx.Pop();
  }
  ctx.Pop();
  return true;
}

// Builds one node and, by calling itself, its children. With a parent the object becomes that
// parent's child, without one a root of tpl. Null means failure; what was built so far stays in
// tpl until BuildTemplate clears it.
SceneObject* ContentLoader::BuildNode(const json& node, SceneObject* parent, Template& tpl, LoadContext& ctx,
                                      const std::string& defaultName) {
  if (!node.is_object()) {
    Expect(ctx, "an object node", node);
    return nullptr;
  }
  // Checked before anything is created, so a misspelt key is an error and not a setting that
  // silently does nothing.
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!IsNodeKey(it.key())) {
      ctx.Push(it.key());
      ctx.Fail("unknown key " + JsonText::Quote(it.key()) +
               " (an object node has name, tag, active, position, rotation, "
               "scale, components, children, template)");
      return nullptr;
    }
  }
  SceneObject* object = nullptr;
  if (node.contains("template")) {
    ctx.Push("template");
    if (!node["template"].is_string()) {
      Expect(ctx, "a template name", node["template"]);
      return nullptr;
    }
    Template* nested = ctx.RequireTemplate(node["template"].get<std::string>());
    if (!nested || !nested->Root()) return nullptr;
    ctx.Pop();
    CloneContext clone;
    std::vector<Component*> copies;
    // The node gets its own copy of the nested root, so the properties, components and children
    // applied below leave the included template as it was.
    auto copy = ObjectFactory::Clone(*nested->Root(), nullptr, clone, copies);
    // A node may also be a whole template file's root: a variant of another template.
    object = parent ? ObjectFactory::AddChild(*parent, std::move(copy)) : tpl.AdoptRoot(std::move(copy));
  } else {
    // The default name serves only objects made from scratch; a clone is not given it.
    std::string name = defaultName;
    object = tpl.CreateObject(name, parent);
  }
  if (!ApplyObjectProperties(node, *object, ctx)) return nullptr;
  if (node.contains("components") && !AddComponents(node["components"], *object, ctx)) return nullptr;
  if (node.contains("children")) {
    const json& children = node["children"];
    ctx.Push("children");
    if (!children.is_array()) {
      Expect(ctx, "a list of object nodes", children);
      return nullptr;
    }
    for (size_t i = 0; i < children.size(); ++i) {
      ctx.Push(i);
      if (!BuildNode(children[i], object, tpl, ctx, "Object")) return nullptr;
      ctx.Pop();
    }
    ctx.Pop();
  }
  return object;
}

// Queued documents stay in pending_ after Finish, so they are listed with their kind, as in "scene
// menu". Assets with no queue entry, such as those from registered file kinds, are listed as
// "file" and their name. Sorting whole lines also groups them by kind.
std::vector<std::string> ContentLoader::ListAssets() const {
  std::vector<std::string> out;
  for (const auto& p : pending_) out.push_back(p.kind + " " + p.name);
  for (const Asset* a : assets_.All<Asset>()) {
    bool listed = false;
    for (const auto& p : pending_)
      if (p.asset == a) listed = true;
    if (!listed) out.push_back(std::string("file ") + a->Name());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
