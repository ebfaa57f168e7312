#pragma once
// The persistent key-value store: one SQLite file, served from an in-memory map.
//
// Gets read the map; sets change the map and remember the key. Save() writes every remembered change
// in one transaction (all or nothing) and returns once it is committed: from then on a kill of the
// process loses nothing (see SqliteFile for why no fsync is needed per save). The write-ahead log is
// copied back into the file by a WalCheckpointer thread once it holds `checkpointPages` pages; only a
// burst of saves that outruns the worker (4 x checkpointPages) makes a save checkpoint on its own,
// waiting for the worker's checkpoint if one is running, so the log stays bounded however slowly the
// worker is scheduled. The one sync left on the saving thread is SQLite's when the log starts over
// after a checkpoint: about once per `checkpointPages` saved pages, never per save. Opening syncs a
// few times (first checkpoint).
//
// Failures never reach the caller and never lose what is in memory:
//  - A file that is not a database, fails its integrity check, is unreadable or cannot be opened is
//    renamed next to itself (DamagedStoreFile) and the store starts empty; a read-only file is read
//    first and its entries carried into the fresh file. The log says where the old file went.
//  - If a save finds the file damaged later, the file is set aside the same way and the whole map is
//    written to a fresh one.
//  - A save that fails for a passing reason (disk full, busy) keeps its changes for the next Save().
//  - When no file can be made at all the store works in memory only (IsPersistent() is false).
// Each of these is logged once per occurrence, not once per save.
//
// Main thread only.
#include <filesystem>
#include <memory>

#include "engine/store/MapBackedStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class SqliteFile;
class WalCheckpointer;

class SqliteStore final : public MapBackedStore {
 public:
  struct Options {
    // Write-ahead log size (in 4 KiB pages) that triggers a background checkpoint.
    int checkpointPages = 1000;
    // How long a save waits for another connection's lock (a checkpoint, a second process) before it
    // counts as failed and is retried at the next save.
    int busyTimeoutMs = 2000;
  };

  explicit SqliteStore(std::filesystem::path path);
  SqliteStore(std::filesystem::path path, Options options);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  void Save() override;

  const std::filesystem::path& Path() const { return path_; }
  bool IsPersistent() const;
  // Where a damaged file was moved by the latest recovery; empty when none happened.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
  bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
  int CheckpointCount() const;

 private:
  void OpenFile();
  // Sets the current file aside and opens a fresh one; false when no fresh file could be made.
  bool ReplaceDamagedFile(const std::string& reason);
  bool StartFresh();
  void Attach(std::unique_ptr<SqliteFile> file);
  void MarkEverythingUnsaved();
  void Put(std::string_view key, StoreValue value);
  void ReportFailure(const std::string& message);

  std::filesystem::path path_;
  Options options_;
  std::unique_ptr<SqliteFile> file_;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  StoreKeySet dirty_;
  bool clearAll_ = false;
  bool failing_ = false;
  int lastCheckpointError_ = 0;  // reported once, not per save
  std::filesystem::path movedAside_;
};

}  // namespace engine
