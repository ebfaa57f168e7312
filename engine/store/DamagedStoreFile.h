#pragma once
// Setting a damaged store file aside. The file is renamed, never deleted, so whatever it still holds can
// be recovered by hand; the store then starts fresh under the original name.
#include <filesystem>
#include <string>

namespace engine {

class DamagedStoreFile {
 public:
  // "<file>.damaged-<UTC yyyymmddThhmmssZ>"; "-2", "-3", … are appended while that name is taken.
  static std::filesystem::path AsideName(const std::filesystem::path& file, double utcSeconds);

  // Renames `file` to AsideName(file, now) together with its "-wal" and "-shm" companions (a stale
  // write-ahead log left next to a fresh database would be replayed into it). Returns the new path of
  // the file, or an empty path with `error` set when the file itself could not be renamed.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error);
};

}  // namespace engine
