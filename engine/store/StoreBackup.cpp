/*
 * Copies the live save into dated files with SQLite's online backup and prunes old ones. Each
 * request for a copy runs the before-copy callback, then queues a job under mutex_, and RunOne()
 * works the jobs off in order with the lock released. Only the jobs touch workerCopies_, so it
 * needs no lock of its own; Publish() copies it across and Poll() swaps the result into copies_
 * and logs the queued notes. A List job belongs before the first Copy, because the due test, the
 * duplicate test and pruning all read workerCopies_.
 */
#include "engine/store/StoreBackup.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteFile.h"
#include "engine/store/SqliteMemory.h"

namespace engine {
namespace {
constexpr std::string_view kStem = "save-";
constexpr std::string_view kExtension = ".db";
constexpr std::string_view kTemporary = ".tmp";
constexpr int kBusyTimeoutMs = 1000;

struct BackupSlot {
  StoreBackup* current = nullptr;
};
StoreBackup*& CurrentSlot() { return EngineContext::Current().Get<BackupSlot>().current; }

// Floor, not truncation, so times before 1970 also land in their own day: 172799 s is day 1,
// 172800 s is day 2, and -1 s is day -1, not 0.
int64_t DayOf(double utcSeconds) { return static_cast<int64_t>(std::floor(utcSeconds / 86400.0)); }

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db && rc != SQLITE_OK) text += std::string(" (") + sqlite3_errmsg(db) + ")";
  return text;
}

// One SQL statement whose rows are ignored but for the first column of the first row.
int Exec(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  bool first = true;
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && firstRow) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      *firstRow = text ? text : "";
    }
    first = false;
    // Undoes the SQLITE_ROW so the loop steps on to the end; a failure after the first row is thus
    // still returned, and SQLITE_DONE alone becomes SQLITE_OK.
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens a copy read-only, checks it and reads what it holds.
bool ReadCopy(const std::filesystem::path& file, StoreMap& entries, std::string* error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  std::string check;
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA quick_check", &check);
  // quick_check reports damage as rows, not as a result code, so both are tested: a sound file
  // gives the row "ok", and other text is the first problem found.
  bool ok = rc == SQLITE_OK && check == "ok";
  if (!ok && error) *error = rc != SQLITE_OK ? Describe(db, rc) : "check failed: " + check;
  if (ok && SqliteFile::ReadEntries(db, entries, error) != SqliteFile::Status::Ok) ok = false;
  // Runs after a failed open too, since SQLite usually hands back a handle even then; a null one
  // is ignored.
  sqlite3_close_v2(db);
  return ok;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}
}  // namespace

StoreBackup* StoreBackup::Current() { return CurrentSlot(); }
void StoreBackup::SetCurrent(StoreBackup* backup) { CurrentSlot() = backup; }

StoreBackup::StoreBackup(std::filesystem::path storeFile, std::filesystem::path folder)
    : StoreBackup(std::move(storeFile), std::move(folder), Options{}) {}

StoreBackup::StoreBackup(std::filesystem::path storeFile, std::filesystem::path folder, Options options)
    : storeFile_(std::move(storeFile)), folder_(std::move(folder)), options_(options) {
  // Comes before the thread starts, and so before the first SQLite call made by this object.
  SqliteMemory::Install();
#ifndef __EMSCRIPTEN__
  worker_ = std::thread([this] { Run(); });
#endif
}

StoreBackup::~StoreBackup() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Drops the jobs still waiting; one already taken from the queue runs to its end before the
    // join below returns.
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Clears the slot only if it still points here, so another backup registered meanwhile stays
  // current.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

// The name must keep the form TimeOf() accepts, or ListCopies() would pass over the copy at the
// next start.
std::filesystem::path StoreBackup::FileName(const std::filesystem::path& folder, double utcSeconds) {
  return folder / (std::string(kStem) + Clock::FileStamp(utcSeconds) + std::string(kExtension));
}

std::optional<double> StoreBackup::TimeOf(const std::filesystem::path& file) {
  // The length must be 5 + 16 + 3 = 24 characters, which also refuses an unfinished copy, whose
  // added ".tmp" makes it 28.
  const std::string name = file.filename().string();
  // save-yyyymmddThhmmssZ.db
  if (name.size() != kStem.size() + 16 + kExtension.size() || name.rfind(kStem, 0) != 0 ||
      name.substr(name.size() - kExtension.size()) != kExtension)
    return std::nullopt;
  std::tm tm{};
  const std::string stamp = name.substr(kStem.size(), 16);
  const char* end = strptime(stamp.c_str(), "%Y%m%dT%H%M%SZ", &tm);
  if (!end || *end != '\0') return std::nullopt;
  // timegm reads the fields as UTC; mktime would shift them by the local time zone and could move
  // a copy to another day.
  return static_cast<double>(timegm(&tm));
}

// Relies on newest-first order: the first copy met of a day is that day's newest. With keepRecent
// 3 and keep 5, copies of days 10, 10, 10, 10, 9, 9, 8, 7 keep positions 0, 1, 2, 4 and 6.
// Positions 3 and 5 repeat a day, and 7 comes after the five places are taken, so the result is 3,
// 5, 7 in rising order, which Prune() needs.
std::vector<size_t> StoreBackup::Retention(const std::vector<double>& newestFirst, const Options& options) {
  std::vector<size_t> pruned;
  std::vector<int64_t> keptDays;
  size_t kept = 0;
  for (size_t i = 0; i < newestFirst.size(); ++i) {
    const int64_t day = DayOf(newestFirst[i]);
    const bool recent = i < options.keepRecent;
    const bool dayIsNew = std::find(keptDays.begin(), keptDays.end(), day) == keptDays.end();
    if (kept < options.keep && (recent || dayIsNew)) {
      ++kept;
      keptDays.push_back(day);
    } else {
      pruned.push_back(i);
    }
  }
  return pruned;
}

// --- main thread -------------------------------------------------------------------------------------

void StoreBackup::Start(bool backUpIfDue) {
  if (backUpIfDue && beforeCopy_) beforeCopy_();
  {
    std::lock_guard lock(mutex_);
    // Queued ahead of the copy, whose due test compares with the newest copy this listing finds.
    jobs_.push_back({JobKind::List, 0, false, false});
    if (backUpIfDue) jobs_.push_back({JobKind::Copy, Clock::UtcNowSeconds(), true, false});
  }
  Wake();
}

void StoreBackup::Update(double playSeconds) {
  playSinceCopy_ += playSeconds;
  if (playSinceCopy_ < options_.intervalSeconds) return;
  // Starts again from zero and drops the excess: with an interval of 3600, 3590 + 20 asks once and
  // the next 3600 count from 0.
  playSinceCopy_ = 0;
  Request();
}

void StoreBackup::Request() {
  // Runs even if a copy is already waiting: that copy has not opened the save yet, so it will read
  // what this call writes out. It is called outside the mutex so a slow flush does not hold up the
  // worker.
  if (beforeCopy_) beforeCopy_();
  {
    std::lock_guard lock(mutex_);
    for (const Job& j : jobs_)
      if (j.kind == JobKind::Copy && !j.wanted) return;  // one is already waiting
    jobs_.push_back({JobKind::Copy, Clock::UtcNowSeconds(), false, false});
  }
  Wake();
}

bool StoreBackup::TakeNow(std::string* error) {
  if (beforeCopy_) beforeCopy_();
  std::unique_lock lock(mutex_);
  jobs_.push_back({JobKind::Copy, Clock::UtcNowSeconds(), false, true});
  // The value finished_ will have once this job is done. With 4 finished, one running, and one
  // queued ahead of this one, it is 4 + 2 + 1 = 7.
  const uint64_t ticket = finished_ + jobs_.size() + (busy_ ? 1 : 0);
  lock.unlock();
  Wake();
  lock.lock();
  done_.wait(lock, [&] { return finished_ >= ticket || stopping_; });
  const std::string failure = lastError_;
  lock.unlock();
  Poll();
  if (!failure.empty() && error) *error = failure;
  return failure.empty();
}

void StoreBackup::Poll() {
  std::vector<std::pair<std::string, bool>> notes;
  {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;  // the worker is publishing: next frame
    if (published_) {
      // The old list lands in publishedCopies_, where the next Publish() overwrites it; clearing
      // published_ keeps a later Poll() from swapping it back.
      copies_.swap(publishedCopies_);
      published_ = false;
    }
    notes.swap(notes_);
  }
  for (const auto& [line, isError] : notes) isError ? LogError(line) : LogInfo(line);
}

void StoreBackup::WaitIdle() {
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return (jobs_.empty() && !busy_) || stopping_; });
  }
  // The lock is released by now, as Poll() tries the same mutex and a thread must not do that
  // while owning it.
  Poll();
}

// --- worker ------------------------------------------------------------------------------------------

void StoreBackup::Note(std::string line, bool error) {
  std::lock_guard lock(mutex_);
  notes_.emplace_back(std::move(line), error);
}

void StoreBackup::Publish() {
  std::lock_guard lock(mutex_);
  // A copy, not a move: the worker still needs its list for later jobs.
  publishedCopies_ = workerCopies_;
  published_ = true;
}

void StoreBackup::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) break;
    RunOne(lock);
  }
  done_.notify_all();
}

void StoreBackup::RunOne(std::unique_lock<std::mutex>& lock) {
  const Job job = jobs_.front();
  jobs_.pop_front();
  // Set under the same lock as the pop, so TakeNow() and WaitIdle() never see a job that is
  // neither queued nor running.
  busy_ = true;
  lock.unlock();

  std::string error;
  if (job.kind == JobKind::List) {
    ListCopies();
  } else {
    // With an interval of 3600, a newest copy 3000 s old is not due, and the job ends without an
    // error.
    const bool due = !job.onlyIfDue || workerCopies_.empty() ||
                     job.utcSeconds - workerCopies_.front().utcSeconds >= options_.intervalSeconds;
    if (due && !TakeCopy(job.utcSeconds, &error))
      Note("store: backup of '" + storeFile_.string() + "' failed (" + error + "); the save itself is untouched", true);
  }

  lock.lock();
  busy_ = false;
  ++finished_;
  // Stored for waited-for jobs alone, so a background failure cannot pass for TakeNow()'s outcome;
  // success stores an empty text.
  if (job.wanted) lastError_ = error;
  done_.notify_all();
}

void StoreBackup::Wake() {
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the jobs run at once, on the caller's thread (its files are in
  // memory, so a copy is quick).
  std::unique_lock lock(mutex_);
  while (!jobs_.empty() && !stopping_) RunOne(lock);
#else
  wake_.notify_one();
#endif
}

void StoreBackup::ListCopies() {
  workerCopies_.clear();
  std::error_code ec;
  // A missing folder sets ec, skips the loop and publishes an empty list.
  std::filesystem::directory_iterator it(folder_, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path file = it->path();
    if (file.extension() == kTemporary) {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);  // a copy that never finished
      continue;
    }
    const std::optional<double> time = TimeOf(file);
    if (!time) continue;
    Copy copy{file, *time, {}};
    std::string error;
    if (!ReadCopy(file, copy.entries, &error)) {
      Note("store: backup '" + file.string() + "' cannot be read (" + error + "); it is not offered", true);
      // Left out of the list but kept on disk, so it neither uses up a retention place nor gets
      // pruned.
      continue;
    }
    workerCopies_.push_back(std::move(copy));
  }
  std::sort(workerCopies_.begin(), workerCopies_.end(),
            [](const Copy& a, const Copy& b) { return a.utcSeconds > b.utcSeconds; });
  Publish();
}

bool StoreBackup::TakeCopy(double utcSeconds, std::string* error) {
  std::error_code ec;
  if (!Exists(storeFile_)) return true;  // nothing saved yet
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    *error = "cannot make the folder '" + folder_.string() + "': " + ec.message();
    return false;
  }
  // Names are by the second; a second copy within one second takes the next free one.
  double stamp = std::floor(utcSeconds);
  while (Exists(FileName(folder_, stamp))) stamp += 1;
  const std::filesystem::path target = FileName(folder_, stamp);
  std::filesystem::path temporary = target;
  temporary += kTemporary;
  std::filesystem::remove(temporary, ec);

  sqlite3* source = nullptr;
  sqlite3* copy = nullptr;
  int rc = sqlite3_open_v2(storeFile_.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(source, kBusyTimeoutMs);
    rc = sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         nullptr);
  }
  if (rc == SQLITE_OK) {
    // All pages in one step: one read transaction, so the copy is one commit's state of the save.
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup) {
      rc = sqlite3_errcode(copy);
    } else {
      // -1 asks for all remaining pages; SQLITE_DONE means they were copied, and the result of
      // finish then decides.
      rc = sqlite3_backup_step(backup, -1);
      const int finish = sqlite3_backup_finish(backup);
      rc = rc == SQLITE_DONE ? finish : rc;
    }
  }
  // The copy is marked for a write-ahead log like its source; a plain file needs nothing beside it.
  if (rc == SQLITE_OK) rc = Exec(copy, "PRAGMA journal_mode=DELETE");
  if (rc != SQLITE_OK) *error = Describe(copy ? copy : source, rc);
  sqlite3_close_v2(copy);
  sqlite3_close_v2(source);

  StoreMap entries;
  // Reads the closed file back on a new connection, before the rename gives it a name that
  // ListCopies() would accept.
  if (rc == SQLITE_OK && !ReadCopy(temporary, entries, error)) rc = SQLITE_ERROR;
  const bool same = rc == SQLITE_OK && !workerCopies_.empty() && workerCopies_.front().entries == entries;
  if (rc != SQLITE_OK || same || entries.empty()) {
    std::filesystem::remove(temporary, ec);
    // A duplicate or empty copy is removed but still counts as success.
    return rc == SQLITE_OK;
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    *error = "cannot rename '" + temporary.string() + "' to '" + target.string() + "': " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  workerCopies_.insert(workerCopies_.begin(), Copy{target, stamp, std::move(entries)});
  // The new copy may not be the newest if the clock was set back, and Prune() needs the order.
  std::sort(workerCopies_.begin(), workerCopies_.end(),
            [](const Copy& a, const Copy& b) { return a.utcSeconds > b.utcSeconds; });
  Prune();
  Publish();
  Note("store: backed up the save to '" + target.string() + "'", false);
  return true;
}

void StoreBackup::Prune() {
  std::vector<double> times;
  for (const Copy& c : workerCopies_) times.push_back(c.utcSeconds);
  const std::vector<size_t> pruned = Retention(times, options_);
  // Goes from the highest position down, so erasing 7 leaves positions 5 and 3 valid.
  for (auto it = pruned.rbegin(); it != pruned.rend(); ++it) {
    std::error_code ec;
    std::filesystem::remove(workerCopies_[*it].path, ec);
    workerCopies_.erase(workerCopies_.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

}  // namespace engine
