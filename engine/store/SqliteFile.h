#pragma once
// One SQLite connection to a store file, with the statements the store reuses. Used by SqliteStore and
// its StoreWriter; one thread at a time (the store opens it, then hands it to its writer). Entries live
// in one table (key, kind, value); kind 0 = int, 1 = float, 2 = string.
//
// Opening switches the file to write-ahead logging with synchronous=NORMAL: a committed transaction is
// in the log (in the operating system's cache) when Write() returns, so it survives a kill of the
// process, and no fsync happens per write. Only checkpoints (see StoreWriter) sync.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteFile {
 public:
  enum class Status {
    Ok,
    Damaged,     // SQLite says it is not a database or corrupt, it fails its integrity check, or its
                 // layout is not ours
    ReadOnly,    // opened, but only for reading (permissions)
    CannotOpen,  // cannot be opened for this access: full disk, I/O error, permissions, a read-only
                 // folder, a folder in the way of the log or shared memory, no such folder
    InUse,       // another process holds it locked past the busy timeout
    Failed,      // a write failed for a passing reason (disk full, busy); nothing was changed
  };

  // How Open reaches the file. ReadOnly never creates or writes anything; Immutable reads the file
  // alone, without locks, log or shared memory (only sound when no log with content lies beside it).
  enum class Access { ReadWrite, ReadOnly, Immutable };

  SqliteFile() = default;
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Opens (ReadWrite: or creates) the file, checks it and, for writing, prepares the statements. On
  // anything but Ok, `reason` says what is wrong in words a player can act on, naming the place; a
  // ReadOnly status (a file SQLite could only open for reading) stays open so that LoadAll can read it.
  // Damaged means SQLite itself found the file is not a sound database of ours; every other failure is
  // CannotOpen or InUse, and the file may well be healthy.
  Status Open(const std::filesystem::path& path, int busyTimeoutMs, std::string* reason,
              Access access = Access::ReadWrite);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Replaces `out` with every entry. Rows whose kind or value is not one of ours are skipped and logged
  // (they stay in the file until their key is written again).
  Status LoadAll(StoreMap& out, std::string* reason);
  // The same reading on any connection to a file of this layout (backups read their copies with it).
  static Status ReadEntries(sqlite3* db, StoreMap& out, std::string* reason);

  // One transaction: when `clearAll`, every row goes first; then each key in `keys` is written from
  // `entries`, or deleted when `entries` has no such key. All or nothing.
  Status Write(bool clearAll, const StoreMap& entries, const StoreKeySet& keys, std::string* reason);

  // Called after each commit with the number of pages now in the write-ahead log. The observer may
  // call CheckpointNow.
  void SetCommitObserver(std::function<void(int walPages)> observer);
  // How long a write waits for a lock held by another connection; 0: not at all (the caller retries).
  void SetBusyTimeout(int milliseconds);
  // Open's warnings go to `into` rather than the log (which is main-thread only); null: the log.
  void CollectWarnings(std::vector<std::string>* into) { warnings_ = into; }
  // A passive checkpoint on this connection, on the calling thread (it syncs: use rarely); SQLite's
  // result code.
  int CheckpointNow();

 private:
  bool Exec(const char* sql, std::string* reason, int* rc);
  void Warn(const std::string& warning);
  Status Fail(int rc, std::string* reason, const char* what);
  // Both bind without copying: `key` and `value` must stay alive and unchanged until the step is done.
  Status BindKey(sqlite3_stmt* stmt, const std::string& key, std::string* reason);
  Status Bind(sqlite3_stmt* stmt, const std::string& key, const StoreValue& value, std::string* reason);
  void Finalize();
  int TableCount();  // -1 when it cannot be read
  static int TableCount(sqlite3* db);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::function<void(int)> observer_;
  std::vector<std::string>* warnings_ = nullptr;
};

}  // namespace engine
