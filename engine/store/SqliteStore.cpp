/*
 * Keeps a key-value store in memory and hands its changes to a StoreWriter, which writes them to
 * an SQLite file. Construction takes the lock, loads the file into entries_ and gives the
 * connection to the writer; if that fails, the store goes on from memory and state_ says why.
 * Setters and deletes change entries_ and mark the key in dirty_, and nothing reaches the writer
 * until Save copies the marked keys and submits them. Flush waits only for what was submitted, so
 * a caller who wants the latest changes on disk calls Save first. The writer's news comes back as
 * notes, which Save and Flush turn into log lines and state changes.
 */
#include "engine/store/SqliteStore.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace {
using Status = SqliteFile::Status;
}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(std::move(path), Options{}) {}

SqliteStore::SqliteStore(std::filesystem::path path, Options options) : path_(std::move(path)), options_(options) {
  OpenFile();
}

SqliteStore::~SqliteStore() {
  if (writer_) {
    // Flush does not submit dirty_, so changes made since the last Save are not written here; the
    // second warning below reports them.
    const bool onDisk = Flush(options_.flushPatience);
    writer_.reset();  // its connection goes with it, folding the log into the file
    if (!onDisk && state_ == State::Saving)
      LogWarning("store: closing '" + path_.string() + "' before its last saves reached the disk");
  }
  if ((clearAll_ || !dirty_.empty()) && state_ == State::Saving)
    LogWarning("store: closing '" + path_.string() + "' with changes that were never saved");
}

bool SqliteStore::IsPersistent() const { return writer_ && writer_->Attached(); }

void SqliteStore::SetCommitListener(CommitListener listener) {
  listener_ = listener;
  // The store keeps its own copy because Save reports the Queued stage itself and Attach passes
  // the listener to a writer created later.
  if (writer_) writer_->SetCommitListener(std::move(listener));
}

// entries_ must already match the file: what LoadAll read, or nothing for a fresh file.
void SqliteStore::Attach(std::unique_ptr<SqliteFile> file) {
  writer_ = std::make_unique<StoreWriter>(path_, std::move(file), entries_,
                                          StoreWriter::Options{.checkpointPages = options_.checkpointPages});
  if (listener_) writer_->SetCommitListener(listener_);
}

void SqliteStore::SetProblem(State state, std::string problem) {
  state_ = state;
  problem_ = std::move(problem);
  if (!problem_.empty()) LogError("store: " + problem_);
}

void SqliteStore::MovedAside(const std::string& reason, const std::filesystem::path& aside) {
  movedAside_ = aside;
  LogError("store: '" + path_.string() + "' is unusable (" + reason + "); moved it to '" + aside.string() +
           "' and started a fresh store");
}

// Returns true only when a fresh file is attached. Neither the caller's connection nor the old
// writer may still have the file open while it is renamed, so OpenFile resets its own first.
bool SqliteStore::ReplaceDamagedFile(const std::string& reason) {
  writer_.reset();
  std::filesystem::path aside;
  std::string problem;
  std::unique_ptr<SqliteFile> fresh =
      StoreWriter::ReplaceDamaged(path_, reason, options_.busyTimeoutMs, &aside, &problem, nullptr);
  // An empty aside means the old file could not be moved and still occupies the path. With aside
  // set but no fresh file, the path was cleared but the store can only run from memory.
  if (aside.empty()) {
    entries_.clear();
    SetProblem(State::Unreadable, problem);
    return false;
  }
  MovedAside(reason, aside);
  if (!fresh) {
    SetProblem(State::MemoryOnly, problem);
    return false;
  }
  Attach(std::move(fresh));
  return true;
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
  // A failed load replaces the status of the successful open, so damage found while reading takes
  // the same path as damage found while opening.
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
  // symlink_status does not follow links, so a dangling link counts as present, and so does a path
  // whose status cannot be read. Only a definite not_found is reported as a file that could not be
  // created.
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
  // If the size cannot be read, file_size returns the largest value, so the log counts as holding
  // something and the Immutable attempt is skipped.
  const bool logHoldsSomething = std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
  std::string readReason;
  for (const auto access : {SqliteFile::Access::ReadOnly, SqliteFile::Access::Immutable}) {
    // Immutable ignores the log, so with content there it would silently load an older save.
    if (access == SqliteFile::Access::Immutable && logHoldsSomething) break;
    SqliteFile reader;
    if (reader.Open(path_, options_.busyTimeoutMs, &readReason, access) == Status::Ok &&
        reader.LoadAll(entries_, &readReason) == Status::Ok) {
      SetProblem(state, why + "; playing from it without saving");
      return;
    }
    // Drops whatever a failed load left behind, so that no partial save is played.
    entries_.clear();
  }
  SetProblem(State::Unreadable, why + "; it cannot be read either, and it is left untouched");
}

void SqliteStore::ReportWriterNotes() {
  if (!writer_ || !writer_->HasNotes()) return;
  for (const StoreWriter::Note& note : writer_->TakeNotes()) {
    switch (note.kind) {
      case StoreWriter::Note::Kind::Failed:
        LogError("store: saving to '" + path_.string() + "' failed (" + note.text +
                 "); the changes are kept in memory and retried until they are saved");
        break;
      case StoreWriter::Note::Kind::WorksAgain:
        LogInfo("store: saving to '" + path_.string() + "' works again; every kept change is saved");
        break;
      case StoreWriter::Note::Kind::MovedAside: MovedAside(note.text, note.aside); break;
      // Leaving State::Saving here makes later Save calls return early and Flush return false.
      case StoreWriter::Note::Kind::Lost: SetProblem(State::MemoryOnly, note.text); break;
      case StoreWriter::Note::Kind::Warning: LogWarning(note.text); break;
      case StoreWriter::Note::Kind::CheckpointFailed:
        LogWarning("store: checkpoint of '" + path_.string() + "' failed: " + note.text +
                   " (the log grows until one succeeds; nothing is lost)");
        break;
    }
  }
}

void SqliteStore::Save() {
  // Notes come first because a Lost note changes state_, which the next line tests.
  ReportWriterNotes();
  if (!writer_ || state_ != State::Saving) return;
  if (dirty_.empty() && !clearAll_) {
    writer_->Retry();  // only the writer's part can be left
    return;
  }

  // Held keys wait for their release; the others go now.
  const StoreKeySet* keys = &dirty_;
  // With clearAll_ set, held keys go too: the clear removes their rows, and leaving them out would
  // put neither the old nor the new value on disk.
  if (!held_.empty() && !clearAll_) {
    // With dirty_ {a, b, c} and held_ {b}, writable_ becomes {a, c} and is submitted; afterwards
    // it is refilled with {b} and swapped into dirty_.
    writable_.clear();
    for (const std::string& key : dirty_)
      if (!held_.contains(key)) writable_.insert(key);
    if (writable_.empty()) return;
    keys = &writable_;
  }
  // The snapshot: the writer never reads the map, which this thread goes on changing.
  std::vector<StoreWriter::Change> changes;
  changes.reserve(keys->size());
  for (const std::string& key : *keys) {
    const auto entry = entries_.find(key);
    // A key that is dirty but absent from entries_ was deleted, so it travels without a value.
    changes.push_back({key, entry == entries_.end() ? std::nullopt : std::optional<StoreValue>(entry->second)});
  }
  // Runs before Submit, so Queued precedes any stage the writer reports for this commit, and
  // before the sets that keys points into are changed. The number is one past the last submission.
  if (listener_) listener_(CommitStage::Queued, writer_->Submitted() + 1, *keys, clearAll_);
  writer_->Submit(clearAll_, std::move(changes));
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
}

bool SqliteStore::Flush(std::chrono::milliseconds patience) {
  if (!writer_) return false;
  const bool onDisk = writer_->Flush(writer_->Submitted(), patience);
  ReportWriterNotes();
  // state_ is read after the notes are handled, since one of them may just have reported the file
  // lost.
  return onDisk && state_ == State::Saving;
}

// Values of different types compare unequal, so replacing int 1 with float 1.0 counts as a change.
// A float NaN never equals itself and is marked dirty each time.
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
  // The key is used through the entry, so marking and notifying must come before erase, which
  // destroys it.
  dirty_.insert(it->first);
  Changed(it->first);
  entries_.erase(it);
}

void SqliteStore::DeleteAll() {
  entries_.clear();
  // Older marks are pointless once every row is to go. Keys set afterwards are marked again and
  // written after the clear in the same submission: DeleteAll, SetInt("gold", 5), Save leaves only
  // gold = 5.
  dirty_.clear();
  clearAll_ = true;
  ReleaseHeld();
}

}  // namespace engine
