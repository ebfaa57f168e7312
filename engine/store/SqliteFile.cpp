#include "engine/store/SqliteFile.h"

#include "engine/store/SqliteMemory.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && text != detail) text += std::string(" (") + detail + ")";
  }
  return text;
}

// An absent or empty file is a new database; anything else must start with SQLite's magic string. A
// file we cannot read is not judged here: SQLite reports why it cannot be opened.
bool HasDatabaseHeader(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;  // absent, or SQLite reports the problem
  if (std::filesystem::file_size(path, ec) == 0 || ec) return true;
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char header[16] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return true;
  if (!in.read(header, sizeof header)) return false;
  return std::memcmp(header, kMagic, sizeof header) == 0;
}

std::filesystem::path Companion(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path p = path;
  p += suffix;
  return p;
}

// A log that does not start like one holds nothing SQLite can use, and SQLite drops it without a word
// when it opens the file; the player's log should say so. The warning, or empty.
std::string ForeignLogWarning(const std::filesystem::path& path) {
  const std::filesystem::path wal = Companion(path, "-wal");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(wal, ec)) return {};
  const uintmax_t size = std::filesystem::file_size(wal, ec);
  if (ec || size == 0) return {};
  unsigned char header[8] = {};
  std::ifstream in(wal, std::ios::binary);
  if (!in.is_open()) return {};
  const bool read = static_cast<bool>(in.read(reinterpret_cast<char*>(header), sizeof header));
  const uint32_t magic =
      (uint32_t{header[0]} << 24) | (uint32_t{header[1]} << 16) | (uint32_t{header[2]} << 8) | header[3];
  if (read && size >= 32 && (magic == 0x377f0682 || magic == 0x377f0683)) return {};
  return "store: '" + wal.string() + "' (" + std::to_string(size) +
         " bytes) is not a write-ahead log; SQLite discards it when it opens '" + path.string() +
         "' (none of the saved entries can be in it)";
}

bool IsFolderOrOther(const std::filesystem::path& p) {
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(p, ec).type();
  return !ec && type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular;
}

// Why a file that may well be healthy could not be opened, as one plain sentence naming the place.
std::string Explain(const std::filesystem::path& path, int rc, const std::string& detail) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path p = Companion(path, suffix);
    if (IsFolderOrOther(p))
      // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
      return std::string("'").append(p.string()) +
             "' is a folder (or something else that is not a file) where SQLite keeps the " +
             (std::string(suffix) == "-wal" ? "write-ahead log" : "shared memory") + " of '" + path.string() +
             "'; move it out of the way";
  }
  const std::string folder = path.parent_path().string();
  if ((rc & 0xff) == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_WRITE)
    return "the disk holding '" + folder + "' is full (or failed a write): " + detail;
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && access(path.c_str(), R_OK) != 0)
    return "no permission to read '" + path.string() + "' (" + std::strerror(errno) + ")";
  if (access(folder.c_str(), W_OK) != 0) {
    if (errno == EROFS) return "'" + folder + "' is on read-only media";
    return "the folder '" + folder + "' is read-only (no permission to create files in it)";
  }
  if (std::filesystem::exists(path, ec) && access(path.c_str(), W_OK) != 0)
    return std::string("'").append(path.string()) + "' is read-only (no permission to write it)";
  return "cannot open '" + path.string() + "': " + detail;
}

std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

int WalHook(void* self, sqlite3*, const char*, int pages) {
  const auto* observer = static_cast<const std::function<void(int)>*>(self);
  if (*observer) (*observer)(pages);
  return SQLITE_OK;
}
}  // namespace

SqliteFile::~SqliteFile() { Close(); }

void SqliteFile::Warn(const std::string& warning) {
  if (warning.empty()) return;
  if (warnings_)
    warnings_->push_back(warning);
  else
    LogWarning(warning);
}

bool SqliteFile::Exec(const char* sql, std::string* reason, int* rc) {
  char* message = nullptr;
  *rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (*rc != SQLITE_OK && reason) *reason = std::string(sql) + ": " + (message ? message : sqlite3_errstr(*rc));
  sqlite3_free(message);
  return *rc == SQLITE_OK;
}

SqliteFile::Status SqliteFile::Fail(int rc, std::string* reason, const char* what) {
  if (reason) *reason = std::string(what) + ": " + Describe(db_, rc);
  return IsDamageCode(rc) ? Status::Damaged : Status::Failed;
}

SqliteFile::Status SqliteFile::Open(const std::filesystem::path& path, int busyTimeoutMs, std::string* reason,
                                    Access access) {
  SqliteMemory::Install();
  Close();
  // Noise is recognised before SQLite touches the file: SQLite would take a log lying next to it for its
  // own and delete it on close, and that log belongs with the damaged file.
  if (!HasDatabaseHeader(path)) {
    if (reason) *reason = "not a database (no SQLite header)";
    return Status::Damaged;
  }
  if (access == Access::ReadWrite) Warn(ForeignLogWarning(path));
  // Why this open failed, for a file that may be perfectly sound: in use, or a problem around it.
  auto cannot = [&](int rc) {
    const int primary = rc & 0xff;
    const Status status = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? Status::InUse : Status::CannotOpen;
    if (reason)
      *reason = status == Status::InUse
                    ? std::string("'").append(path.string()) + "' is locked by another program: " + Describe(db_, rc)
                    : Explain(path, rc, Describe(db_, rc));
    Close();
    return status;
  };
  int rc = SQLITE_OK;
  if (access == Access::Immutable) {
    rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                         nullptr);
  } else {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  }
  if (rc != SQLITE_OK) {
    if (IsDamageCode(rc)) {
      if (reason) *reason = "cannot open: " + Describe(db_, rc);
      Close();
      return Status::Damaged;
    }
    return cannot(rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  // Larger lookaside slots hold the cursors and row records of a save, so saving on every gold change
  // does not go to the heap once warm.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 2048, 48);
  // Until the file has passed its checks, closing must not fold the log into it: a damaged file is set
  // aside with exactly the bytes it had.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Opening is lazy: the first statement is what reads the header and tells a database from noise.
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr);
  std::string firstProblem;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const std::string row = text ? text : "";
      if (row != "ok" && firstProblem.empty()) firstProblem = row;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    // Only what SQLite itself calls corrupt or not a database counts as damage; a full disk, a lock,
    // a permission or a folder in the way is nobody's fault and must not cost the player the file.
    if (!IsDamageCode(rc)) return cannot(rc);
    if (reason) *reason = "integrity check could not run: " + Describe(db_, rc);
    Close();
    return Status::Damaged;
  }
  if (!firstProblem.empty()) {
    if (reason) *reason = "integrity check failed: " + firstProblem;
    Close();
    return Status::Damaged;
  }
  if (access != Access::ReadWrite) return Status::Ok;  // for LoadAll only
  if (sqlite3_db_readonly(db_, "main") == 1) {
    if (reason) *reason = Explain(path, SQLITE_READONLY, "the file is read-only");
    return Status::ReadOnly;
  }

  // WAL needs shared memory next to the file; where that is unavailable SQLite keeps a rollback
  // journal, and only a full sync per commit keeps the durability promise.
  stmt = nullptr;
  std::string mode;
  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    mode = text ? text : "";
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    if (!IsDamageCode(rc)) return cannot(rc);
    Fail(rc, reason, "switching to write-ahead logging");
    Close();
    return Status::Damaged;
  }
  const bool wal = mode == "wal";
  if (!wal) Warn("store: write-ahead logging unavailable for '" + path.string() + "'; every save syncs");

  std::string why;
  if (!Exec(wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", &why, &rc) ||
      // Bounds the log file after a checkpoint resets it, so one burst does not keep it large forever.
      !Exec("PRAGMA journal_size_limit=1048576", &why, &rc) ||
      !Exec("CREATE TABLE IF NOT EXISTS entries("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
            &why, &rc)) {
    if (!IsDamageCode(rc)) return cannot(rc);
    if (reason) *reason = why;
    Close();
    return Status::Damaged;
  }

  struct Prepared {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Prepared statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&erase_, "DELETE FROM entries WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM entries"},
  };
  for (const Prepared& p : statements) {
    rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.target, nullptr);
    if (rc != SQLITE_OK) {
      if ((rc & 0xff) != SQLITE_ERROR && !IsDamageCode(rc)) return cannot(rc);
      // A table named like ours but shaped differently is not a store we can read.
      if (reason) *reason = std::string("unexpected layout (") + p.sql + "): " + Describe(db_, rc);
      Close();
      return Status::Damaged;
    }
  }
  if (wal) {
    // Folds in whatever a killed process left in the log, and gives a new file its first page: until
    // the file itself says "WAL", another connection (a backup's) takes it for an empty database.
    rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
      if (!IsDamageCode(rc)) return cannot(rc);
      Fail(rc, reason, "first checkpoint");
      Close();
      return Status::Damaged;
    }
  }
  sqlite3_wal_hook(db_, &WalHook, &observer_);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Status::Ok;
}

void SqliteFile::Finalize() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
}

void SqliteFile::Close() {
  Finalize();
  if (db_) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

void SqliteFile::SetCommitObserver(std::function<void(int)> observer) { observer_ = std::move(observer); }

void SqliteFile::SetBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

int SqliteFile::CheckpointNow() {
  return db_ ? sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) : SQLITE_MISUSE;
}

SqliteFile::Status SqliteFile::LoadAll(StoreMap& out, std::string* reason) {
  out.clear();
  if (!db_) {
    if (reason) *reason = "not open";
    return Status::CannotOpen;
  }
  return ReadEntries(db_, out, reason);
}

SqliteFile::Status SqliteFile::ReadEntries(sqlite3* db, StoreMap& out, std::string* reason) {
  out.clear();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM entries", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    if (IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR) {
      // A file with no tables at all (made, then never written: a full disk) is an empty store.
      if (!IsDamageCode(rc) && TableCount(db) == 0) return Status::Ok;
      if (reason) *reason = "unexpected layout: " + Describe(db, rc);
      return Status::Damaged;
    }
    if (reason) *reason = "reading entries: " + Describe(db, rc);
    return Status::CannotOpen;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int kind = sqlite3_column_int(stmt, 1);
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        out[std::move(key)] = static_cast<int32_t>(v);
        continue;
      }
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
      // SQLite has no NaN: it stores one as NULL.
      out[std::move(key)] = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(stmt, 2));
      continue;
    } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      const auto* data = static_cast<const char*>(
          type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, 2)) : sqlite3_column_blob(stmt, 2));
      out[std::move(key)] = std::string(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
      continue;
    }
    LogWarning("store: skipping entry '" + key + "': kind " + std::to_string(kind) + " with a value of SQLite type " +
               std::to_string(type) + " is not an int, float or string entry");
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    out.clear();
    if (reason) *reason = "reading entries: " + Describe(db, rc);
    return IsDamageCode(rc) ? Status::Damaged : Status::Failed;
  }
  return Status::Ok;
}

int SqliteFile::TableCount() { return TableCount(db_); }

int SqliteFile::TableCount(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int count = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    count = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return count;
}

SqliteFile::Status SqliteFile::BindKey(sqlite3_stmt* stmt, const std::string& key, std::string* reason) {
  const int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return rc == SQLITE_OK ? Status::Ok : Fail(rc, reason, "binding a key");
}

SqliteFile::Status SqliteFile::Bind(sqlite3_stmt* stmt, const std::string& key, const StoreValue& value,
                                    std::string* reason) {
  int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
      rc = sqlite3_bind_int(stmt, 2, kKindInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      rc = sqlite3_bind_int(stmt, 2, kKindFloat);
      if (rc == SQLITE_OK) rc = std::isnan(*f) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, *f);
    } else {
      const std::string& s = std::get<std::string>(value);
      rc = sqlite3_bind_int(stmt, 2, kKindString);
      if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
  }
  return rc == SQLITE_OK ? Status::Ok : Fail(rc, reason, "binding a value");
}

SqliteFile::Status SqliteFile::Write(bool clearAll, const StoreMap& entries, const StoreKeySet& keys,
                                     std::string* reason) {
  if (!db_ || !begin_) {
    if (reason) *reason = "not open";
    return Status::CannotOpen;
  }
  auto run = [](sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
  };
  int rc = run(begin_);
  if (rc != SQLITE_OK) return Fail(rc, reason, "starting a transaction");

  Status status = Status::Ok;
  if (clearAll && (rc = run(eraseAll_)) != SQLITE_OK) status = Fail(rc, reason, "deleting all entries");
  for (auto it = keys.begin(); status == Status::Ok && it != keys.end(); ++it) {
    const auto entry = entries.find(*it);
    sqlite3_stmt* stmt = entry == entries.end() ? erase_ : upsert_;
    // Values are bound without copying, so they must be the map's own, alive until the step.
    status = entry == entries.end() ? BindKey(stmt, *it, reason) : Bind(stmt, *it, entry->second, reason);
    if (status == Status::Ok && (rc = run(stmt)) != SQLITE_OK) status = Fail(rc, reason, "writing an entry");
    sqlite3_clear_bindings(stmt);
  }
  if (status == Status::Ok && (rc = run(commit_)) != SQLITE_OK) status = Fail(rc, reason, "committing");
  if (status != Status::Ok && !sqlite3_get_autocommit(db_)) run(rollback_);
  return status;
}

}  // namespace engine
