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
// One writer per save: the store holds an OS lock on "save.db.lock" beside the file for as long as it
// lives (StoreLock). A second copy of the game on the same folder finds it held, reads the save and
// plays from it without saving (InUse).
//
// Failures never reach the caller and never lose what is in memory or on disk:
//  - Only a file SQLite itself reports as not a database or corrupt (or that fails its integrity check,
//    or has a layout that is not ours), or a folder standing where the file belongs, is renamed next
//    to itself (DamagedStoreFile); the store then starts empty. The log says where the old file went.
//  - Every other failure to open (full disk, I/O error, permissions, a read-only folder or medium, a
//    folder in the way of the log or shared memory, another program's lock) leaves every file as it
//    is. If the save can still be read the store serves it and does not save (ReadOnly); if it
//    cannot, it serves nothing and the caller must not start over it (Unreadable). Problem() says in
//    one line what is wrong and where.
//  - If a save finds the file damaged later, the file is set aside the same way and the whole map is
//    written to a fresh one.
//  - A save never waits for a lock: one that finds the file locked (another program writing), or that
//    fails for a passing reason (disk full), keeps its changes for the next Save(); the host calls
//    Save() every frame while HasUnsavedChanges(), so they reach the file once the lock is free.
//  - When no file can be made at all (no folder) the store works in memory only (MemoryOnly).
// Each of these is logged once per occurrence, not once per save.
//
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/MapBackedStore.h"
#include "engine/store/StoreLock.h"
#include "engine/store/StoreValue.h"

namespace engine {

class SqliteFile;
class WalCheckpointer;

class SqliteStore final : public MapBackedStore {
 public:
  struct Options {
    // Write-ahead log size (in 4 KiB pages) that triggers a background checkpoint.
    int checkpointPages = 1000;
    // How long opening waits for another connection's lock (a checkpoint, another program) before
    // the file counts as in use. Saves never wait: a locked file fails the save at once, and it is
    // retried at the next one.
    int busyTimeoutMs = 2000;
  };

  enum class State {
    Saving,      // the file is open for writing
    ReadOnly,    // the file's entries are served; nothing is saved (Problem() says why)
    InUse,       // another copy of the game holds the save; its entries are served, nothing is saved
    Unreadable,  // the file exists but cannot be read; nothing is served or saved, nothing is touched
    MemoryOnly,  // no file could be made; the store works in memory only
  };

  // Around every transaction a save writes: Writing before it (the store's getters already answer
  // with the values being written), then Committed once it is durable, or Failed (nothing written).
  enum class CommitStage { Writing, Committed, Failed };
  using CommitListener = std::function<void(CommitStage stage, const StoreKeySet& keys, bool clearedAll)>;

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
  State CurrentState() const { return state_; }
  // One line: what is wrong and where; empty while saving works.
  const std::string& Problem() const { return problem_; }
  std::string SavingProblem() const override { return problem_; }
  // Called on the saving thread (main); may read the store, must not change it. One listener.
  void SetCommitListener(CommitListener listener) { listener_ = std::move(listener); }
  // Where a damaged file was moved by the latest recovery; empty when none happened.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
  bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
  int CheckpointCount() const;

 private:
  void OpenFile();
  // Serves the file's entries without writing anything, after the writable open failed.
  void ReadWithoutSaving(State state, const std::string& why);
  void SetProblem(State state, std::string problem);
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
  StoreLock lock_;
  State state_ = State::Saving;
  std::string problem_;
  CommitListener listener_;
  StoreKeySet writable_;  // scratch: the changed keys that are not held
};

}  // namespace engine
