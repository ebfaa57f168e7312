#pragma once
// The command line's save transfer: `--export-save FILE` writes the save as a save code (SaveCode) to
// FILE; `--import-save FILE` reads a code from FILE and, when the game can use it, replaces the save
// with it (the replaced save is kept as a backup first). Both print one line saying what was done, or
// one line naming the file and what is wrong, and change nothing then. Return the process exit code.
#include <string>

namespace engine {
class KeyValueStore;
class StoreBackup;
}  // namespace engine
class CitySO;

class SaveFileCommand {
 public:
  static constexpr int kFailed = 5;

  static int Export(const engine::KeyValueStore& store, const std::string& file);
  // `writable`: false when the store cannot save (another copy of the game holds it, read-only files).
  static int Import(engine::KeyValueStore& store, bool writable, engine::StoreBackup* backups, const CitySO* cities,
                    const std::string& file);
};
