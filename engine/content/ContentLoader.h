#pragma once
// Loads the authored content of a folder into an AssetDatabase:
//   data/**/*.json        data assets: { "class": "RestaurantSO", "<field>": value, ... }
//   templates/**/*.json   templates: one object node (below)
//   scenes/**/*.json      scene files: { "objects": [ node, node, ... ] } (several roots)
//   other files           by extension, through the registered file kinds (sprites .svg, sounds ...)
// The asset name is the file name without extension; two assets with one name are an error.
//
// An object node:
//   { "name": "Seat", "tag": "Dish", "active": true, "position": [x, y(, z)], "rotation": degrees,
//     "scale": [x, y(, z)] or s,
//     "components": [ { "class": "SeatPositionCtrl", "<field>": value, ... }, ... ],
//     "children": [ node, ... ] }
// or a nested template: { "template": "Table2", plus any of the keys above, which override the
//   copy's root (name, tag, active, transform) or add to it (components, children) }.
//
// Loading stops at the first error: Error() names the file, the place in it and what was expected.
// After a successful load, the registered validators check the game's invariants across assets.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"

namespace engine {

class SceneObject;
class Template;

class ContentLoader {
 public:
  using FileKindLoader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, ContentError& error)>;
  // Returns false (and fills `error`) when the content breaks an invariant.
  using Validator = std::function<bool(const AssetDatabase& assets, ContentError& error)>;

  // Registered by the type lists of the modules and layers that own the file kind or the rule (see
  // RegisterClass in engine/core/Reflection.h). Again under the same extension or name replaces the
  // earlier one; validators run in the order first registered.
  static void RegisterFileKind(std::string extension, FileKindLoader loader);
  static void RegisterValidator(std::string name, Validator validator);

  explicit ContentLoader(AssetDatabase& assets) : assets_(assets) {}

  bool LoadAll(const std::filesystem::path& contentDir);
  // Loads one data asset or template from JSON text (for tests); `kind` is "data" or "template".
  bool LoadText(std::string_view kind, std::string_view name, std::string_view jsonText);
  // Builds every template not built yet, then runs the validators.
  bool Finish();

  const ContentError& Error() const { return error_; }
  // Every asset name, sorted, one "<kind> <name>" per entry (for the content check's listing).
  std::vector<std::string> ListAssets() const;

  // Builds the template on first use; nullptr (and an error in `from`) when it does not exist or
  // includes itself.
  Template* RequireTemplate(std::string_view name, LoadContext& from);

 private:
  struct Pending {
    std::string name;
    std::string file;
    std::string kind;  // "data", "template", "scene"
    std::shared_ptr<nlohmann::json> json;
    Asset* asset = nullptr;
  };

  bool ParseFile(const std::filesystem::path& file, const std::string& kind, std::string name,
                 const std::string& displayPath);
  bool AddPending(Pending p);
  bool CreateDataShell(Pending& p);
  bool ReadData(Pending& p);
  bool BuildTemplate(Pending& p, LoadContext* from);
  SceneObject* BuildNode(const nlohmann::json& node, SceneObject* parent, Template& tpl, LoadContext& ctx,
                         const std::string& defaultName);
  bool ApplyObjectProperties(const nlohmann::json& node, SceneObject& object, LoadContext& ctx);
  bool AddComponents(const nlohmann::json& list, SceneObject& object, LoadContext& ctx);
  Pending* FindPending(std::string_view name, std::string_view kind);
  bool Fail(ContentError e);

  AssetDatabase& assets_;
  std::vector<Pending> pending_;
  ContentError error_;
  bool failed_ = false;
};

}  // namespace engine
