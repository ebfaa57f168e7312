/*
 * Chooses the folder for the store and makes sure it exists. Resolve tries the override, then
 * XDG_DATA_HOME, then the home directory, and only builds a path; PrepareStorePath creates that
 * folder and appends the store's file name.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {
std::filesystem::path HomeDirectory() {
  // An empty HOME counts as unset. Returning a path copies the characters, so the result does not
  // depend on the environment's or getpwuid's own storage.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}
}  // namespace

std::filesystem::path DataDirectory::Resolve(std::string_view appFolder, std::string_view overrideDir) {
  if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / appFolder;
  }
  const std::filesystem::path home = HomeDirectory();
  // Appending to an empty home would give the relative path ".local/share/…", which would land in
  // the working directory.
  if (home.empty()) return {};
  return home / ".local" / "share" / appFolder;
}

std::optional<std::filesystem::path> DataDirectory::PrepareStorePath(std::string_view appFolder,
                                                                     std::string_view overrideDir, std::string* error) {
  const std::filesystem::path dir = Resolve(appFolder, overrideDir);
  // Callers may pass a null error; the message is then dropped and the result is still empty.
  auto fail = [&](std::string message) -> std::optional<std::filesystem::path> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (dir.empty()) {
    return fail(
        "data directory: no home directory (HOME is unset and the user has no entry); "
        "set XDG_DATA_HOME or pass a data directory");
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return fail("data directory: cannot create '" + dir.string() + "': " + ec.message());
  // create_directories succeeds on a folder that is already there, so this checks that the path
  // really is one before a file name is added.
  if (!std::filesystem::is_directory(dir, ec)) {
    return fail("data directory: '" + dir.string() + "' exists but is not a directory");
  }
  return dir / kStoreFileName;
}

}  // namespace engine
