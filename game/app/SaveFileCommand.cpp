/*
 * Carries a saved game between a key-value store and a file holding one save code. Export encodes
 * the store's entries, writes them as a line of text and leaves the store alone. Import runs the
 * other way: read, decode, check that the store can save, take a backup, and only then hand the
 * entries to GameReload::ReplaceSave, so a refusal at an earlier step leaves the save as it was.
 * Failures go through Refuse, which names the file and the reason on stderr and gives back
 * kFailed.
 */
#include "game/app/SaveFileCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreBackup.h"
#include "game/core/GameReload.h"
#include "game/data/SaveCode.h"
#include "game/data/SaveSummary.h"

namespace {
int Refuse(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
  return SaveFileCommand::kFailed;
}
}  // namespace

int SaveFileCommand::Export(const engine::KeyValueStore& store, const std::string& file) {
  std::string skipped;
  const std::string code = SaveCode::Encode(store.Entries(), &skipped);
  if (!skipped.empty())
    std::fprintf(stderr, "Left out of the save code (the game cannot use them):\n%s", skipped.c_str());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return Refuse(file, std::string("cannot write: ") + std::strerror(errno));
  out << code << '\n';
  out.close();
  // Buffered bytes may reach the disk only at close, so a full disk can first show here; success
  // is printed after this second test.
  if (!out) return Refuse(file, std::string("cannot write: ") + std::strerror(errno));
  std::printf("Exported the save (%s) to %s\n", SaveSummary::Of(store.Entries()).Describe().c_str(), file.c_str());
  return 0;
}

int SaveFileCommand::Import(engine::KeyValueStore& store, bool writable, engine::StoreBackup* backups,
                            const CitySO* cities, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Refuse(file, std::string("cannot read: ") + std::strerror(errno));
  std::string code;
  // One byte beyond the limit is asked for, so a file that is too long still arrives longer than
  // kMaxLength instead of being cut to a length that fits.
  code.resize(SaveCode::kMaxLength + 1);
  in.read(code.data(), static_cast<std::streamsize>(code.size()));
  code.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) return Refuse(file, std::string("cannot read: ") + std::strerror(errno));
  std::string error;
  const std::optional<engine::StoreMap> entries = SaveCode::Decode(code, cities, &error);
  if (!entries) return Refuse(file, error + " Nothing was changed.");
  if (!writable) return Refuse(file, "the save cannot be written now (see above); nothing was changed.");
  // A null `backups` means there is nowhere to keep a copy, and the import goes on without one.
  if (backups) {
    if (!backups->TakeNow(&error))
      return Refuse(file, "the current save could not be backed up first (" + error + "); nothing was changed.");
  }
  GameReload::ReplaceSave(store, *entries);
  std::printf("Imported %s: %s\n", file.c_str(), SaveSummary::Of(*entries).Describe().c_str());
  if (backups) std::printf("The save it replaced is kept as a backup in %s\n", backups->Folder().c_str());
  return 0;
}
