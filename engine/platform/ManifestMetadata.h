#pragma once
// The application's manifest metadata on our builds: a JSON file of ours (content/manifest.json), read
// once at start-up into the platform's metadata, where Platform::GetMetadata / GetMetadataBoolean
// find it. The file is one object of flat entries:
//
//   { "ad_sdk_key": "…", "attribution_production": false, "test_ads_fill_rate": 0.5, … }
//
// Strings are kept as they are, booleans as "true" / "false", numbers as their JSON text; a key that
// starts with "_" is a comment and is skipped. Anything else (null, arrays, objects) is refused.
// Values are never logged: the file holds the attribution app token.
#include <filesystem>
#include <string>

namespace engine {

class Platform;

class ManifestMetadata {
 public:
  // Reads `file` into `platform`. An absent file is no error (every entry then reads empty / false;
  // a warning says so). On a broken file nothing is stored and `error` names the file, the entry and
  // what was expected.
  static bool Load(const std::filesystem::path& file, Platform& platform, std::string* error);
};

}  // namespace engine
