#pragma once
// Commits a store's saves to its file on a thread of its own, so that a save never waits for the disk
// or for SQLite on the saving (main) thread.
//
// Submit() hands over one save: a snapshot of the keys it changed, with their values (none: deleted),
// and whether every entry goes first. It numbers the save (1, 2, ...) and returns at once. The writer
// takes whatever is queued, merges it in order into one transaction (a later value of a key replaces
// an earlier one; a clear drops what came before it), commits it, and then counts every save in it as
// durable: Durable() is the number of the newest save on disk, and a kill of the process from then on
// loses none of the saves up to it (the file is in WAL mode; see SqliteFile). A save is on disk whole
// or not at all, and saves land in the order they were made.
//
// A commit that fails for a passing reason (another program holds the file's lock, a full disk) loses
// nothing: its changes stay with the writer, which tries again every `retryInterval`, merged with what
// arrives meanwhile, until it lands. A file found damaged while saving is set aside (DamagedStoreFile)
// and everything saved so far is written to a fresh one. Checkpoints (copying the log back into the
// file, which syncs) run on the writer too, after a commit once the log holds `checkpointPages` pages.
//
// The writer does not log (the log is main-thread only): what it finds (a failure, the recovery, a
// file set aside) waits in TakeNotes() for the owner to report.
//
// Threading: every method but the listener is for the owner's thread (one thread). The listener runs
// on the writer thread, after each commit or failed commit. The browser build has no threads: there
// Submit() commits at once on the calling thread, and Retry() tries a failed commit again.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class SqliteFile;

class StoreWriter {
 public:
  struct Options {
    // Write-ahead log size (in 4 KiB pages) past which a commit is followed by a checkpoint.
    int checkpointPages = 1000;
    std::chrono::milliseconds retryInterval{10};
  };
  // Queued: the store hands a save over (its own thread); Committed: the saves up to `sequence` are on
  // disk; Failed: a commit of the saves up to `sequence` failed, nothing of it was written (retried).
  enum class CommitStage { Queued, Committed, Failed };
  using CommitListener =
      std::function<void(CommitStage stage, uint64_t sequence, const StoreKeySet& keys, bool clearedAll)>;

  struct Change {
    std::string key;
    std::optional<StoreValue> value;  // none: the key is deleted
  };
  struct Note {
    enum class Kind {
      Failed,            // a commit failed; the changes are kept and retried (`text`: why)
      WorksAgain,        // a commit landed after failures
      MovedAside,        // the file was damaged and set aside at `aside`; a fresh one took its place
      Lost,              // no file can be written any more (`text`: why); the changes stay in memory
      CheckpointFailed,  // `text`: SQLite's error; the log grows until one succeeds, nothing is lost
      Warning,           // `text`: a line for the log (from opening a fresh file)
    };
    Kind kind;
    std::string text;
    std::filesystem::path aside;
  };

  // Takes over `file`, open for writing, whose entries are `saved`.
  StoreWriter(std::filesystem::path path, std::unique_ptr<SqliteFile> file, StoreMap saved, Options options);
  // Commits what is queued, unless commits fail: then what is left is dropped (Flush first to know).
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Hands over one save and returns its number. Never waits for the writer.
  uint64_t Submit(bool clearAll, std::vector<Change> changes);
  // The number of the newest save handed over, and of the newest on disk.
  uint64_t Submitted() const { return submitted_; }
  uint64_t Durable() const { return durable_.load(std::memory_order_acquire); }
  // Waits until the save numbered `sequence` is on disk, or `patience` has passed, or no file can be
  // written any more; true when it is on disk.
  bool Flush(uint64_t sequence, std::chrono::milliseconds patience);
  // Without threads: tries a failed commit again (a thread of its own does that by itself).
  void Retry();
  // False once no file can be written any more (a damaged file that could not be replaced).
  bool Attached() const { return attached_.load(std::memory_order_acquire); }

  bool HasNotes() const { return hasNotes_.load(std::memory_order_acquire); }
  std::vector<Note> TakeNotes();
  // Checkpoints finished and transactions committed so far.
  int CheckpointCount() const { return checkpoints_.load(std::memory_order_relaxed); }
  int64_t CommitCount() const { return commits_.load(std::memory_order_relaxed); }
  void SetCommitListener(CommitListener listener);

  // Sets a damaged `path` aside and opens a fresh file in its place. Null when that failed; `problem`
  // then says why, for the player. `aside` is where the old file went (empty: it could not be moved).
  // The fresh file's warnings go to `warnings` (null: the log).
  static std::unique_ptr<SqliteFile> ReplaceDamaged(const std::filesystem::path& path, const std::string& reason,
                                                    int busyTimeoutMs, std::filesystem::path* aside,
                                                    std::string* problem, std::vector<std::string>* warnings);

 private:
  struct Batch {
    uint64_t sequence = 0;
    bool clearAll = false;
    std::vector<Change> changes;
    Batch* next = nullptr;
  };

  void Run();
  // Takes what is queued into the pending transaction; false when nothing was pending or queued.
  bool TakeQueued();
  // Commits the pending transaction; false when it failed (it stays pending).
  bool Commit();
  void Attach(std::unique_ptr<SqliteFile> file);
  void AddNote(Note note);
  void Wake();

  std::filesystem::path path_;
  Options options_;
  uint64_t submitted_ = 0;  // owner thread

  // Writer thread (or the caller's, without threads).
  std::unique_ptr<SqliteFile> file_;
  StoreMap saved_;           // the entries as the file holds them once the pending transaction lands
  StoreKeySet pendingKeys_;  // the keys the pending transaction writes
  bool pendingClear_ = false;
  uint64_t pendingSequence_ = 0;  // the newest save in the pending transaction
  bool failing_ = false;
  int logPages_ = 0;
  int lastCheckpointError_ = 0;

  // Between the threads. The queue is a lock-free stack, newest first: handing over never waits.
  std::atomic<Batch*> queue_{nullptr};
  std::atomic<uint32_t> wake_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<uint64_t> durable_{0};
  std::atomic<bool> attached_{true};
  std::atomic<int> checkpoints_{0};
  std::atomic<int64_t> commits_{0};
  std::mutex flushMutex_;  // the owner waits on it only in Flush
  std::condition_variable flushed_;
  std::mutex notesMutex_;
  std::vector<Note> notes_;
  std::atomic<bool> hasNotes_{false};
  std::mutex listenerMutex_;
  CommitListener listener_;
  std::thread worker_;
};

}  // namespace engine
