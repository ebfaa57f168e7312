/*
 * Keeps the JSON place as a stack of segments while readers descend, and stamps the first failure
 * with it. Work that needs the finished tree is queued with Defer; RunDeferred then runs each
 * entry under its saved place. ResolvePath walks from the path roots and finds nothing until they
 * are set.
 */
#include "engine/content/LoadContext.h"

#include <charconv>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonText.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::string ContentError::ToString() const {
  std::string s = file;
  if (!place.empty()) s += ": " + place;
  s += ": " + message;
  return s;
}

// A key as long as a book still locates the error when cut.
void LoadContext::Push(std::string_view key) { place_.push_back(JsonText::Cut(key)); }
void LoadContext::Push(size_t index) { place_.push_back(std::to_string(index)); }
void LoadContext::Pop() {
  if (!place_.empty()) place_.pop_back();
}

std::string LoadContext::Place() const {
  std::string s;
  for (const auto& p : place_) s += "/" + p;
  return s.empty() ? "/" : s;
}

// The place is taken at this moment, so call it before popping the segment at fault.
bool LoadContext::Fail(std::string message) {
  if (!failed_) {
    failed_ = true;
    error_ = {file_, Place(), std::move(message)};
  }
  return false;
}

// With one root, "A/#2" takes its child A, then A's child at index 2. With several, A must be a
// root's name.
SceneObject* LoadContext::ResolvePath(std::string_view path) const {
  if (pathRoots_.empty()) return nullptr;
  if (path.empty() || path == ".") return pathRoots_.front();
  // The first segment names the root when a file has several (a scene); a single-root template's
  // paths start below its root.
  SceneObject* current = nullptr;
  size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view seg = path.substr(start, end - start);
    start = end + 1;
    if (seg.empty() || seg == ".") {
      if (first && !current) current = pathRoots_.front();
      first = false;
      if (end == path.size()) break;
      continue;
    }
    if (first && pathRoots_.size() > 1) {
      // No break here: among roots of the same name the last one wins.
      for (SceneObject* r : pathRoots_)
        if (r->Name() == seg) current = r;
      if (!current) return nullptr;
    } else {
      if (!current) current = pathRoots_.front();
      SceneObject* next = nullptr;
      if (seg.front() == '#') {
        size_t idx = 0;
        auto [p, ec] = std::from_chars(seg.data() + 1, seg.data() + seg.size(), idx);
        // The digits must fill the segment: "#2x" or a bare "#" resolves to nullptr.
        if (ec == std::errc() && p == seg.data() + seg.size()) next = current->Child(idx);
      } else {
        next = current->FindDirectChild(seg);
      }
      if (!next) return nullptr;
      current = next;
    }
    first = false;
    if (end == path.size()) break;
  }
  return current;
}

void LoadContext::Defer(std::function<bool(LoadContext&)> fn) { deferred_.push_back({place_, std::move(fn)}); }

bool LoadContext::RunDeferred() {
  // Taking the list first lets an entry call Defer safely while the loop runs; what it adds waits
  // for another RunDeferred.
  auto list = std::move(deferred_);
  deferred_.clear();
  const auto saved = place_;
  for (auto& d : list) {
    place_ = d.place;
    if (!d.fn(*this)) {
      place_ = saved;
      return false;
    }
  }
  place_ = saved;
  // A recorded failure counts even when every entry returned true.
  return !failed_;
}

Template* LoadContext::RequireTemplate(std::string_view name) {
  return loader_ ? loader_->RequireTemplate(name, *this) : nullptr;
}

}  // namespace engine
