#pragma once
// The persistent key-value store: one SQLite file, served from an in-memory map.
//
// Gets read the map; sets change the map and remember the key. Save() hands a snapshot of the changed
// keys to the store's writer thread (StoreWriter) and returns at once, never waiting for the disk or
// for SQLite: the writer commits the saves in order, each whole or not at all, merging what queued
// meanwhile into one transaction, and runs the checkpoints. Each save that hands something over gets
// the next number (SaveSequence()); DurableSequence() is the newest one on disk, from which point a
// kill of the process loses none of the saves up to it (see SqliteFile for why no fsync is needed per
// save). Flush() waits until every save handed over is on disk: the game calls it where a save must
// be on disk at once (leaving, losing focus, before a backup is taken of the file), and the
// destructor calls it. Gets always answer with the newest values, saved or not.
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
//  - If a commit finds the file damaged later, the file is set aside the same way and everything
//    saved so far is written to a fresh one (changes held back stay held back).
//  - A save never waits for a lock: a commit that finds the file locked (another program writing), or
//    that fails for a passing reason (disk full), keeps its changes on the writer, which tries again
//    every few milliseconds, so they reach the file once the lock is free. Failures are reported (and
//    the recovery) on the saving thread, at the next Save() or Flush(); the host calls Save() every
//    frame while HasUnsavedChanges().
//  - When no file can be made at all (no folder) the store works in memory only (MemoryOnly).
// Each of these is logged once per occurrence, not once per save.
//
// Main thread only (one thread), but for the commit listener's writer-side calls. A process that forks
// while the writer commits hands the child SQLite's locks as they stood: Flush() before fork().
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/MapBackedStore.h"
#include "engine/store/StoreLock.h"
#include "engine/store/StoreValue.h"
#include "engine/store/StoreWriter.h"

namespace engine {

class SqliteFile;

class SqliteStore final : public MapBackedStore {
 public:
  struct Options {
    // Write-ahead log size (in 4 KiB pages) past which the writer checkpoints.
    int checkpointPages = 1000;
    // How long opening waits for another connection's lock (a checkpoint, another program) before
    // the file counts as in use. Commits never wait: a locked file fails the commit at once, and the
    // writer tries again shortly.
    int busyTimeoutMs = 2000;
    // How long Flush() without an argument (and the destructor) waits for the disk at most.
    std::chrono::milliseconds flushPatience{2000};
  };

  enum class State {
    Saving,      // the file is open for writing
    ReadOnly,    // the file's entries are served; nothing is saved (Problem() says why)
    InUse,       // another copy of the game holds the save; its entries are served, nothing is saved
    Unreadable,  // the file exists but cannot be read; nothing is served or saved, nothing is touched
    MemoryOnly,  // no file could be made; the store works in memory only
  };

  // Around every save: Queued on the saving thread as Save() hands it over (`sequence` is its number;
  // the store's getters answer with the values handed over, and may be read), then, on the writer
  // thread, Committed once the saves up to `sequence` are on disk, or Failed (nothing of that
  // transaction was written; it is tried again). On the writer thread the listener must not touch the
  // store.
  using CommitStage = StoreWriter::CommitStage;
  using CommitListener = StoreWriter::CommitListener;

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
  // Waits until every save handed over is on disk, at most `patience`; true when they are. False at
  // once when nothing can reach the disk (not Saving).
  bool Flush(std::chrono::milliseconds patience);
  bool Flush() override { return Flush(options_.flushPatience); }

  // The number of the newest save handed over (0: none yet), and of the newest on disk.
  uint64_t SaveSequence() const { return writer_ ? writer_->Submitted() : 0; }
  uint64_t DurableSequence() const { return writer_ ? writer_->Durable() : 0; }

  const std::filesystem::path& Path() const { return path_; }
  bool IsPersistent() const;
  State CurrentState() const { return state_; }
  // One line: what is wrong and where; empty while saving works.
  const std::string& Problem() const { return problem_; }
  std::string SavingProblem() const override { return problem_; }
  // Must not change the store. One listener.
  void SetCommitListener(CommitListener listener);
  // Where a damaged file was moved by the latest recovery; empty when none happened.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
  // A change is not on disk yet: not handed over, or handed over and not yet committed.
  bool HasUnsavedChanges() const {
    return clearAll_ || !dirty_.empty() || (writer_ && writer_->Durable() < writer_->Submitted());
  }
  int CheckpointCount() const { return writer_ ? writer_->CheckpointCount() : 0; }
  // Transactions the writer committed (several saves merge into one when they queue meanwhile).
  int64_t CommitCount() const { return writer_ ? writer_->CommitCount() : 0; }

 private:
  void OpenFile();
  // Serves the file's entries without writing anything, after the writable open failed.
  void ReadWithoutSaving(State state, const std::string& why);
  void SetProblem(State state, std::string problem);
  // Sets the current file aside and opens a fresh one; false when no fresh file could be made.
  bool ReplaceDamagedFile(const std::string& reason);
  // Remembers where a damaged file went and logs it (opening and the writer report it alike).
  void MovedAside(const std::string& reason, const std::filesystem::path& aside);
  void Attach(std::unique_ptr<SqliteFile> file);
  void Put(std::string_view key, StoreValue value);
  // Logs what the writer found since the last call (on the saving thread: the log is main-thread only).
  void ReportWriterNotes();

  std::filesystem::path path_;
  Options options_;
  std::unique_ptr<StoreWriter> writer_;
  StoreKeySet dirty_;
  bool clearAll_ = false;
  std::filesystem::path movedAside_;
  StoreLock lock_;
  State state_ = State::Saving;
  std::string problem_;
  CommitListener listener_;
  StoreKeySet writable_;  // scratch: the changed keys that are not held
};

}  // namespace engine
