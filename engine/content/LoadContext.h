#pragma once
// State of one content read: where we are (file and JSON place, for messages), the first error, the
// asset database, and the references to resolve once the whole tree of a template is built.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;
class ContentLoader;
class SceneObject;
class Template;

// One content error: "<file>: <place>: <what was expected>".
struct ContentError {
  std::string file;
  std::string place;  // JSON pointer, e.g. /children/2/components/0/price
  std::string message;
  std::string ToString() const;
};

class LoadContext {
 public:
  LoadContext(AssetDatabase& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

  AssetDatabase& Assets() const { return assets_; }
  const std::string& File() const { return file_; }
  ContentLoader* Loader() const { return loader_; }
  void SetLoader(ContentLoader* loader) { loader_ = loader; }

  // Place tracking: Push("children"), Push(2) … Pop().
  void Push(std::string_view key);
  void Push(size_t index);
  void Pop();
  std::string Place() const;

  // Records the first error (later ones are ignored) and returns false, so readers can `return Fail(..)`.
  bool Fail(std::string message);
  bool Failed() const { return failed_; }
  const ContentError& Error() const { return error_; }

  // The objects that a path in a reference field is resolved against (the template being built).
  void SetPathRoots(std::vector<SceneObject*> roots) { pathRoots_ = std::move(roots); }
  // Resolves "A/B/C" (names of direct children, from a root; "#2" picks a child by index; "." or ""
  // is the first root). Returns nullptr when not found.
  SceneObject* ResolvePath(std::string_view path) const;

  // Work to do once the tree is complete; each entry runs with the place it was registered at.
  void Defer(std::function<bool(LoadContext&)> fn);
  bool RunDeferred();

  // Nested templates are loaded on demand through the loader.
  Template* RequireTemplate(std::string_view name);

 private:
  struct Deferred {
    std::vector<std::string> place;
    std::function<bool(LoadContext&)> fn;
  };
  AssetDatabase& assets_;
  ContentLoader* loader_ = nullptr;
  std::string file_;
  std::vector<std::string> place_;
  bool failed_ = false;
  ContentError error_;
  std::vector<SceneObject*> pathRoots_;
  std::vector<Deferred> deferred_;
};

}  // namespace engine
