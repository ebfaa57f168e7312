/*
 * Reads the JSON description of a character into a list of skins and, for the front and back
 * views, an ordered list of part placements. Load stops at the first field that does not fit and
 * leaves a message naming it, while entries accepted before that stay stored. Views and their part
 * lists live in two parallel vectors, which Parts searches by view name.
 */
#include "tools/svgsheet/CharacterAssembly.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace svgsheet {

// Returns false so that a check in Load can record its message and leave in one statement.
bool CharacterAssembly::Fail(const std::string& field, const std::string& expected) {
  error = path + ": " + field + ": expected " + expected;
  return false;
}

bool CharacterAssembly::Load(const std::string& filePath) {
  path = filePath;
  std::ifstream in(path);
  if (!in) return Fail("file", "a readable file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check turns into an error.
  nlohmann::json root = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Fail("file", "a JSON object");

  const auto skinsIt = root.find("skins");
  if (skinsIt == root.end() || !skinsIt->is_array() || skinsIt->empty())
    return Fail("skins", "a non-empty array of skin names");
  for (size_t i = 0; i < skinsIt->size(); ++i) {
    const auto& s = (*skinsIt)[i];
    if (!s.is_string() || s.get<std::string>().empty())
      return Fail("skins[" + std::to_string(i) + "]", "a skin name (string)");
    skins.push_back(s.get<std::string>());
  }

  // Both views are required, and this order is the one Views() reports.
  for (const char* view : {"front", "back"}) {
    const auto viewIt = root.find(view);
    if (viewIt == root.end() || !viewIt->is_array() || viewIt->empty())
      return Fail(view, "a non-empty array of {\"part\", \"x\", \"y\"}");
    std::vector<PartPlacement> list;
    for (size_t i = 0; i < viewIt->size(); ++i) {
      const auto& p = (*viewIt)[i];
      std::string field = std::string(view) + "[" + std::to_string(i) + "]";
      if (!p.is_object()) return Fail(field, "an object");
      const auto part = p.find("part");
      const auto x = p.find("x");
      const auto y = p.find("y");
      if (part == p.end() || !part->is_string()) return Fail(field + ".part", "a part name (string)");
      if (x == p.end() || !x->is_number()) return Fail(field + ".x", "a number (px right of the feet)");
      if (y == p.end() || !y->is_number()) return Fail(field + ".y", "a number (px above the feet)");
      PartPlacement placement;
      placement.part = part->get<std::string>();
      placement.x = x->get<float>();
      placement.y = y->get<float>();
      // A missing flag leaves the part required; a value that is not a boolean is an error, not a
      // default.
      const auto optional = p.find("optional");
      if (optional != p.end()) {
        if (!optional->is_boolean()) return Fail(field + ".optional", "true or false");
        placement.optional = optional->get<bool>();
      }
      list.push_back(placement);
    }
    // Pushed together, and only after the whole view has passed, so that views[i] and parts[i]
    // describe the same view.
    views.push_back(view);
    parts.push_back(std::move(list));
  }
  return true;
}

const std::vector<PartPlacement>& CharacterAssembly::Parts(const std::string& view) const {
  // Static so that the reference returned for an unknown view stays valid after the call.
  static const std::vector<PartPlacement> none;
  for (size_t i = 0; i < views.size(); ++i)
    if (views[i] == view) return parts[i];
  return none;
}

std::string CharacterAssembly::SpriteName(const std::string& skin, const std::string& part, const std::string& view) {
  return "char_" + skin + "_" + part + "_" + view;
}

}  // namespace svgsheet
