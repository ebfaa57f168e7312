/*
 * Loads a flat JSON object into the platform's metadata as strings, all or nothing. Entries are
 * first converted into a local list and handed to the platform only after the last one has passed,
 * so a bad entry leaves the platform's metadata as it was.
 */
#include "engine/platform/ManifestMetadata.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

bool ManifestMetadata::Load(const std::filesystem::path& file, Platform& platform, std::string* error) {
  // Returns false so that callers can fail in one statement; `error` may be null.
  auto fail = [&](const std::string& place, const std::string& what) {
    if (error) *error = file.string() + ": " + place + (place.empty() ? "" : ": ") + what;
    return false;
  };
  std::error_code ec;
  // The error_code overload does not throw; a lookup that fails yields false, so it is treated
  // like an absent file.
  if (!std::filesystem::exists(file, ec)) {
    LogWarning("Manifest " + file.string() + " not found; every metadata entry reads empty");
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The `false` turns parse exceptions off; bad text comes back as a discarded value, tested next.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded()) return fail("", "is not valid JSON");
  if (!root.is_object()) return fail("/", "expected an object of metadata entries");

  std::vector<std::pair<std::string, std::string>> entries;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& key = it.key();
    // Must come before front(), which is undefined on an empty string.
    if (key.empty()) return fail("/", "an entry has an empty key; expected a metadata name");
    if (key.front() == '_') continue;
    const nlohmann::json& v = it.value();
    if (v.is_string()) {
      entries.emplace_back(key, v.get<std::string>());
    } else if (v.is_boolean()) {
      entries.emplace_back(key, v.get<bool>() ? "true" : "false");
    } else if (v.is_number()) {
      // The parsed number is written out again, so 0.5 gives "0.5" but 1e2 gives "100.0".
      entries.emplace_back(key, v.dump());
    } else {
      return fail("/" + key, "expected a string, a boolean or a number");
    }
  }
  for (auto& [key, value] : entries) platform.SetMetadata(std::move(key), std::move(value));
  // Moving the strings out leaves the list's length intact, so the count is still right.
  LogInfo("Manifest " + file.string() + ": " + std::to_string(entries.size()) + " metadata entries");
  return true;
}

}  // namespace engine
