#include "engine/store/StoreWriter.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/DamagedStoreFile.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace {
using Status = SqliteFile::Status;

#ifdef __EMSCRIPTEN__
constexpr bool kOwnThread = false;  // the browser build has no threads
#else
constexpr bool kOwnThread = true;
#endif
}  // namespace

StoreWriter::StoreWriter(std::filesystem::path path, std::unique_ptr<SqliteFile> file, StoreMap saved, Options options)
    : path_(std::move(path)), options_(options), saved_(std::move(saved)) {
  Attach(std::move(file));
  if constexpr (kOwnThread) worker_ = std::thread([this] { Run(); });
}

StoreWriter::~StoreWriter() {
  if (worker_.joinable()) {
    stopping_.store(true, std::memory_order_release);
    Wake();
    worker_.join();
  }
  // What was never taken (the writer stopped while commits failed) is dropped with the writer.
  for (Batch* b = queue_.exchange(nullptr, std::memory_order_acquire); b;) {
    Batch* next = b->next;
    delete b;
    b = next;
  }
}

void StoreWriter::Attach(std::unique_ptr<SqliteFile> file) {
  file_ = std::move(file);
  // Commits never wait for a lock: the writer tries again a moment later instead.
  file_->SetBusyTimeout(0);
  file_->SetCommitObserver([this](int pages) { logPages_ = pages; });
}

void StoreWriter::SetCommitListener(CommitListener listener) {
  std::lock_guard lock(listenerMutex_);
  listener_ = std::move(listener);
}

void StoreWriter::Wake() {
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
}

uint64_t StoreWriter::Submit(bool clearAll, std::vector<Change> changes) {
  const uint64_t sequence = ++submitted_;
  auto* batch = new Batch{sequence, clearAll, std::move(changes), nullptr};
  batch->next = queue_.load(std::memory_order_relaxed);
  while (!queue_.compare_exchange_weak(batch->next, batch, std::memory_order_release, std::memory_order_relaxed)) {
  }
  if constexpr (kOwnThread) {
    Wake();
  } else {
    TakeQueued();
    Commit();
  }
  return sequence;  // `batch` may be gone already
}

void StoreWriter::Retry() {
  if constexpr (!kOwnThread) {
    if (TakeQueued()) Commit();
  }
}

bool StoreWriter::Flush(uint64_t sequence, std::chrono::milliseconds patience) {
  if (Durable() >= sequence) return true;
  if constexpr (!kOwnThread) {
    Retry();
    return Durable() >= sequence;
  }
  std::unique_lock lock(flushMutex_);
  flushed_.wait_for(lock, patience, [&] { return Durable() >= sequence || !Attached(); });
  return Durable() >= sequence;
}

bool StoreWriter::TakeQueued() {
  Batch* newestFirst = queue_.exchange(nullptr, std::memory_order_acquire);
  Batch* oldestFirst = nullptr;
  while (newestFirst) {
    Batch* next = newestFirst->next;
    newestFirst->next = oldestFirst;
    oldestFirst = newestFirst;
    newestFirst = next;
  }
  for (Batch* b = oldestFirst; b;) {
    if (b->clearAll) {
      saved_.clear();
      pendingKeys_.clear();
      pendingClear_ = true;
    }
    for (Change& change : b->changes) {
      if (change.value) {
        saved_.insert_or_assign(change.key, std::move(*change.value));
      } else {
        const auto it = saved_.find(change.key);
        if (it != saved_.end()) saved_.erase(it);
      }
      pendingKeys_.insert(change.key);
    }
    pendingSequence_ = b->sequence;
    Batch* next = b->next;
    delete b;
    b = next;
  }
  return pendingSequence_ > Durable();
}

bool StoreWriter::Commit() {
  if (!file_) return false;
  std::string reason;
  Status status = file_->Write(pendingClear_, saved_, pendingKeys_, &reason);
  if (status == Status::Damaged) {
    file_.reset();
    std::filesystem::path aside;
    std::string problem;
    std::vector<std::string> warnings;  // not logged here: the log is the owner's
    std::unique_ptr<SqliteFile> fresh = ReplaceDamaged(path_, reason, 0, &aside, &problem, &warnings);
    for (std::string& warning : warnings) AddNote({Note::Kind::Warning, std::move(warning), {}});
    if (!fresh) {
      attached_.store(false, std::memory_order_release);
      AddNote({Note::Kind::Lost, problem, {}});
      std::lock_guard lock(flushMutex_);
      flushed_.notify_all();
      return false;
    }
    AddNote({Note::Kind::MovedAside, reason, aside});
    Attach(std::move(fresh));
    // The fresh file gets everything saved so far.
    pendingClear_ = true;
    pendingKeys_.clear();
    for (const auto& [key, value] : saved_) pendingKeys_.insert(key);
    status = file_->Write(pendingClear_, saved_, pendingKeys_, &reason);
  }
  {
    std::lock_guard lock(listenerMutex_);
    if (listener_)
      listener_(status == Status::Ok ? CommitStage::Committed : CommitStage::Failed, pendingSequence_, pendingKeys_,
                pendingClear_);
  }
  if (status != Status::Ok) {
    if (!failing_) AddNote({Note::Kind::Failed, reason, {}});
    failing_ = true;
    return false;
  }
  commits_.fetch_add(1, std::memory_order_relaxed);
  pendingKeys_.clear();
  pendingClear_ = false;
  // The note goes in before the commit is published: a Flush woken by it reports the notes waiting,
  // and the owner must hear "works again" with the save that proved it.
  if (failing_) {
    failing_ = false;
    AddNote({Note::Kind::WorksAgain, {}, {}});
  }
  durable_.store(pendingSequence_, std::memory_order_release);
  { std::lock_guard lock(flushMutex_); }
  flushed_.notify_all();
  if (logPages_ >= options_.checkpointPages) {
    // Here, between commits, no other commit can land while it runs, so it copies the whole log and
    // the next commit starts the log over.
    const int rc = file_->CheckpointNow();
    if (rc == SQLITE_OK) {
      checkpoints_.fetch_add(1, std::memory_order_relaxed);
      lastCheckpointError_ = 0;
    } else if ((rc & 0xff) != SQLITE_BUSY && rc != lastCheckpointError_) {
      // Busy only means another connection held the log for a moment; the next commit tries again.
      lastCheckpointError_ = rc;
      AddNote({Note::Kind::CheckpointFailed, sqlite3_errstr(rc), {}});
    }
    logPages_ = 0;
  }
  return true;
}

void StoreWriter::Run() {
  for (;;) {
    const uint32_t seen = wake_.load(std::memory_order_acquire);
    const bool stopping = stopping_.load(std::memory_order_acquire);
    if (TakeQueued()) {
      if (Commit()) continue;
      // Failed: the changes stay pending; a stopping writer gives up (its owner waited in Flush).
      if (stopping || !Attached()) break;
      std::this_thread::sleep_for(options_.retryInterval);
      continue;
    }
    if (stopping) break;
    wake_.wait(seen, std::memory_order_acquire);
  }
}

void StoreWriter::AddNote(Note note) {
  std::lock_guard lock(notesMutex_);
  notes_.push_back(std::move(note));
  hasNotes_.store(true, std::memory_order_release);
}

std::vector<StoreWriter::Note> StoreWriter::TakeNotes() {
  std::lock_guard lock(notesMutex_);
  hasNotes_.store(false, std::memory_order_release);
  return std::exchange(notes_, {});
}

std::unique_ptr<SqliteFile> StoreWriter::ReplaceDamaged(const std::filesystem::path& path, const std::string& reason,
                                                        int busyTimeoutMs, std::filesystem::path* aside,
                                                        std::string* problem, std::vector<std::string>* warnings) {
  std::string error;
  *aside = DamagedStoreFile::MoveAside(path, &error);
  if (aside->empty()) {
    *problem = std::string("'").append(path.string()) + "' is damaged (" + reason + ") and could not be moved aside (" +
               error + "); it is left untouched";
    return nullptr;
  }
  auto file = std::make_unique<SqliteFile>();
  std::string why;
  file->CollectWarnings(warnings);
  const Status status = file->Open(path, busyTimeoutMs, &why);
  file->CollectWarnings(nullptr);
  if (status != Status::Ok) {
    *problem = "cannot create a fresh save at '" + path.string() + "' (" + why + "); playing without saving";
    return nullptr;
  }
  return file;
}

}  // namespace engine
