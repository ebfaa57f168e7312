#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/DamagedStoreFile.h"
#include "engine/store/SqliteFile.h"
#include "engine/store/WalCheckpointer.h"

namespace engine {
namespace {
using Status = SqliteFile::Status;
constexpr int kForegroundCheckpointFactor = 4;
}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(std::move(path), Options{}) {}

SqliteStore::SqliteStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(options) {
  OpenFile();
}

SqliteStore::~SqliteStore() {
  if (HasUnsavedChanges()) LogWarning("store: closing '" + path_.string() + "' with changes that were never saved");
  // The worker's connection goes first so that closing the main one can fold the log into the file.
  checkpointer_.reset();
  file_.reset();
}

bool SqliteStore::IsPersistent() const { return file_ && file_->IsOpen(); }

int SqliteStore::CheckpointCount() const { return checkpointer_ ? checkpointer_->CompletedCount() : 0; }

bool SqliteStore::StartFresh() {
  checkpointer_.reset();
  auto file = std::make_unique<SqliteFile>();
  std::string reason;
  if (file->Open(path_, options_.busyTimeoutMs, &reason) != Status::Ok) {
    LogError("store: cannot create a fresh store at '" + path_.string() + "' (" + reason +
             "); the game runs without saving");
    file_.reset();
    return false;
  }
  Attach(std::move(file));
  return true;
}

void SqliteStore::Attach(std::unique_ptr<SqliteFile> file) {
  file_ = std::move(file);
  checkpointer_ = std::make_unique<WalCheckpointer>(path_);
  const int threshold = options_.checkpointPages;
  WalCheckpointer* checkpointer = checkpointer_.get();
  SqliteFile* connection = file_.get();
  file_->SetCommitObserver([threshold, checkpointer, connection](int pages) {
    if (pages >= threshold) checkpointer->Request();
    // Saves in a tight burst can outrun the worker: a checkpoint only lets the log start over if no
    // commit lands while it runs. Past this bound the saving thread folds the log in itself, once,
    // after the worker's checkpoint (if one is running) has finished: started beside it, it would give
    // up at once, and on a busy machine the log would grow for as long as the worker is slow.
    if (pages >= kForegroundCheckpointFactor * threshold) {
      const auto alone = checkpointer->Hold();
      connection->CheckpointNow();
    }
  });
}

bool SqliteStore::ReplaceDamagedFile(const std::string& reason) {
  checkpointer_.reset();
  file_.reset();
  std::string error;
  std::filesystem::path aside = DamagedStoreFile::MoveAside(path_, &error);
  if (aside.empty()) {
    LogError("store: '" + path_.string() + "' is unusable (" + reason + ") and could not be moved aside (" +
             error + "); it is left untouched and the game runs without saving");
    return false;
  }
  movedAside_ = aside;
  LogError("store: '" + path_.string() + "' is unusable (" + reason + "); moved it to '" + aside.string() +
           "' and started a fresh store");
  return StartFresh();
}

void SqliteStore::OpenFile() {
  auto file = std::make_unique<SqliteFile>();
  std::string reason;
  Status status = file->Open(path_, options_.busyTimeoutMs, &reason);
  if (status == Status::Ok) status = file->LoadAll(entries_, &reason);
  if (status == Status::Ok) {
    Attach(std::move(file));
    return;
  }

  if (status == Status::ReadOnly) {
    // Whatever it holds is carried into the fresh file, so setting it aside loses nothing.
    std::string ignored;
    file->LoadAll(entries_, &ignored);
    file.reset();
    if (ReplaceDamagedFile(reason)) {
      MarkEverythingUnsaved();
      Save();
      LogInfo("store: carried " + std::to_string(entries_.size()) + " entries of the read-only file into '" +
              path_.string() + "'" + (HasUnsavedChanges() ? " (not yet saved)" : ""));
    }
    return;
  }
  file.reset();
  entries_.clear();

  if (status == Status::InUse) {
    LogError("store: '" + path_.string() + "' is in use by another program (" + reason +
             "), perhaps a second copy of the game; it is left untouched and this one runs without saving");
    return;
  }
  std::error_code ec;
  const bool present = std::filesystem::symlink_status(path_, ec).type() != std::filesystem::file_type::not_found;
  if (status == Status::CannotOpen && !present) {
    LogError("store: cannot create '" + path_.string() + "' (" + reason + "); the game runs without saving");
    return;
  }
  ReplaceDamagedFile(reason);
}

void SqliteStore::MarkEverythingUnsaved() {
  clearAll_ = true;
  dirty_.clear();
  for (const auto& [key, value] : entries_) dirty_.insert(key);
}

void SqliteStore::ReportFailure(const std::string& message) {
  if (failing_) return;
  failing_ = true;
  LogError("store: saving to '" + path_.string() + "' failed (" + message +
           "); the changes are kept in memory and retried at the next save");
}

void SqliteStore::Save() {
  if (checkpointer_) {
    if (const int rc = checkpointer_->TakeError(); rc != 0 && rc != lastCheckpointError_) {
      lastCheckpointError_ = rc;
      LogWarning("store: background checkpoint of '" + path_.string() + "' failed: " + sqlite3_errstr(rc) +
                 " (the log grows until one succeeds; nothing is lost)");
    }
  }
  if (!HasUnsavedChanges() || !file_) return;

  std::string reason;
  Status status = file_->Write(clearAll_, entries_, dirty_, &reason);
  if (status == Status::Damaged && ReplaceDamagedFile(reason)) {
    MarkEverythingUnsaved();
    status = file_->Write(clearAll_, entries_, dirty_, &reason);
  }
  if (status != Status::Ok) {
    ReportFailure(reason);
    return;
  }
  clearAll_ = false;
  dirty_.clear();
  if (failing_) {
    failing_ = false;
    LogInfo("store: saving to '" + path_.string() + "' works again; every kept change is saved");
  }
}

void SqliteStore::Put(std::string_view key, StoreValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), std::move(value)).first;
  } else if (it->second == value) {
    return;  // nothing to write
  } else {
    it->second = std::move(value);
  }
  dirty_.insert(it->first);
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void SqliteStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SqliteStore::SetString(std::string_view key, std::string_view value) {
  // Rewriting a string in place keeps its buffer: saving the gold on every change allocates nothing.
  if (auto it = entries_.find(key); it != entries_.end()) {
    if (auto* text = std::get_if<std::string>(&it->second)) {
      if (*text == value) return;
      text->assign(value.data(), value.size());
      dirty_.insert(it->first);
      return;
    }
  }
  Put(key, std::string(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  dirty_.insert(it->first);
  entries_.erase(it);
}

void SqliteStore::DeleteAll() {
  entries_.clear();
  dirty_.clear();
  clearAll_ = true;
}

}  // namespace engine
