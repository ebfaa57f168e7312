#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <utility>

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

SqliteStore::SqliteStore(std::filesystem::path path, Options options) : path_(std::move(path)), options_(options) {
  OpenFile();
}

SqliteStore::~SqliteStore() {
  if (HasUnsavedChanges() && state_ == State::Saving)
    LogWarning("store: closing '" + path_.string() + "' with changes that were never saved");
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
    file_.reset();
    SetProblem(State::MemoryOnly,
               "cannot create a fresh save at '" + path_.string() + "' (" + reason + "); playing without saving");
    return false;
  }
  Attach(std::move(file));
  return true;
}

void SqliteStore::Attach(std::unique_ptr<SqliteFile> file) {
  file_ = std::move(file);
  // Saves never wait for a lock: the frame goes on and the next save tries again.
  file_->SetBusyTimeout(0);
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

void SqliteStore::SetProblem(State state, std::string problem) {
  state_ = state;
  problem_ = std::move(problem);
  if (!problem_.empty()) LogError("store: " + problem_);
}

bool SqliteStore::ReplaceDamagedFile(const std::string& reason) {
  checkpointer_.reset();
  file_.reset();
  std::string error;
  std::filesystem::path aside = DamagedStoreFile::MoveAside(path_, &error);
  if (aside.empty()) {
    entries_.clear();
    SetProblem(State::Unreadable, std::string("'").append(path_.string()) + "' is damaged (" + reason +
                                      ") and could not be moved aside (" + error + "); it is left untouched");
    return false;
  }
  movedAside_ = aside;
  LogError("store: '" + path_.string() + "' is unusable (" + reason + "); moved it to '" + aside.string() +
           "' and started a fresh store");
  return StartFresh();
}

void SqliteStore::OpenFile() {
  std::error_code ec;
  if (std::filesystem::is_directory(path_, ec)) {
    // A folder where the file belongs holds no save; it is renamed aside with what is in it.
    ReplaceDamagedFile("a folder, not a save file");
    return;
  }
  std::string lockReason;
  if (lock_.Acquire(path_, &lockReason) == StoreLock::Result::HeldElsewhere) {
    ReadWithoutSaving(State::InUse, "another copy of the game is using '" + path_.string() + "' (" + lockReason + ")");
    return;
  }
  auto file = std::make_unique<SqliteFile>();
  std::string reason;
  Status status = file->Open(path_, options_.busyTimeoutMs, &reason);
  if (status == Status::Ok) status = file->LoadAll(entries_, &reason);
  if (status == Status::Ok) {
    Attach(std::move(file));
    return;
  }
  if (status == Status::ReadOnly) {
    std::string readReason;
    if (file->LoadAll(entries_, &readReason) == Status::Ok) {
      SetProblem(State::ReadOnly, reason + "; playing from it without saving");
      return;
    }
  }
  file.reset();
  entries_.clear();
  if (status == Status::Damaged) {
    ReplaceDamagedFile(reason);
    return;
  }
  const bool present = std::filesystem::symlink_status(path_, ec).type() != std::filesystem::file_type::not_found;
  if (!present) {
    SetProblem(State::MemoryOnly, "cannot create '" + path_.string() + "' (" + reason + "); playing without saving");
    return;
  }
  ReadWithoutSaving(status == Status::InUse ? State::InUse : State::ReadOnly, reason);
}

void SqliteStore::ReadWithoutSaving(State state, const std::string& why) {
  lock_.Release();
  std::error_code ec;
  if (std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::not_found) {
    SetProblem(state, why + "; playing without saving");  // nothing saved yet: nothing to read
    return;
  }
  // Without a log that holds something, the file alone is the whole save, and it can be read even
  // where SQLite could not set up its log or shared memory beside it.
  std::filesystem::path wal = path_;
  wal += "-wal";
  const bool logHoldsSomething = std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
  std::string readReason;
  for (const auto access : {SqliteFile::Access::ReadOnly, SqliteFile::Access::Immutable}) {
    if (access == SqliteFile::Access::Immutable && logHoldsSomething) break;
    SqliteFile reader;
    if (reader.Open(path_, options_.busyTimeoutMs, &readReason, access) == Status::Ok &&
        reader.LoadAll(entries_, &readReason) == Status::Ok) {
      SetProblem(state, why + "; playing from it without saving");
      return;
    }
    entries_.clear();
  }
  SetProblem(State::Unreadable, why + "; it cannot be read either, and it is left untouched");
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

  // Held keys wait for their release; the others go now.
  const StoreKeySet* keys = &dirty_;
  if (!held_.empty() && !clearAll_) {
    writable_.clear();
    for (const std::string& key : dirty_)
      if (!held_.contains(key)) writable_.insert(key);
    if (writable_.empty()) return;
    keys = &writable_;
  }
  if (listener_) listener_(CommitStage::Writing, *keys, clearAll_);
  std::string reason;
  Status status = file_->Write(clearAll_, entries_, *keys, &reason);
  if (status == Status::Damaged && ReplaceDamagedFile(reason)) {
    MarkEverythingUnsaved();
    keys = &dirty_;
    if (listener_) listener_(CommitStage::Writing, *keys, clearAll_);
    status = file_->Write(clearAll_, entries_, *keys, &reason);
  }
  if (status != Status::Ok) {
    if (listener_) listener_(CommitStage::Failed, *keys, clearAll_);
    ReportFailure(reason);
    return;
  }
  if (listener_) listener_(CommitStage::Committed, *keys, clearAll_);
  clearAll_ = false;
  if (keys == &dirty_) {
    dirty_.clear();
  } else {
    // What stays unsaved is exactly the held part of the changes.
    writable_.clear();
    for (const std::string& key : dirty_)
      if (held_.contains(key)) writable_.insert(key);
    std::swap(dirty_, writable_);
  }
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
  Changed(it->first);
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
      Changed(it->first);
      return;
    }
  }
  Put(key, std::string(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  dirty_.insert(it->first);
  Changed(it->first);
  entries_.erase(it);
}

void SqliteStore::DeleteAll() {
  entries_.clear();
  dirty_.clear();
  clearAll_ = true;
  ReleaseHeld();
}

}  // namespace engine
