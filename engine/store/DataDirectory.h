#pragma once
// Where the persistent store lives. Without an override the folder follows the XDG base-directory
// rules: $XDG_DATA_HOME/<appFolder> when that variable holds an absolute path, otherwise
// $HOME/.local/share/<appFolder> (the home directory falls back to the password database when HOME is
// unset). With an override (tests, the game's --data-dir flag) the folder is the override itself, with
// no application folder appended. The store file inside it is always kStoreFileName.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataDirectory {
 public:
  static constexpr std::string_view kStoreFileName = "save.db";

  // The folder, without touching the file system. Empty when no home directory can be found.
  static std::filesystem::path Resolve(std::string_view appFolder, std::string_view overrideDir = {});

  // Resolve() + create the folder (and its parents) if needed; the path of the store file on success.
  // On failure returns nothing and sets `error` to a sentence naming the folder and the cause.
  static std::optional<std::filesystem::path> PrepareStorePath(std::string_view appFolder, std::string_view overrideDir,
                                                               std::string* error);
};

}  // namespace engine
