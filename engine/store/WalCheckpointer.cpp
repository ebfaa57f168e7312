#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path path, std::chrono::milliseconds minInterval)
    : path_(std::move(path)), minInterval_(minInterval) {
#ifndef __EMSCRIPTEN__
  worker_ = std::thread([this] { Run(); });
#endif
}

WalCheckpointer::~WalCheckpointer() {
#ifdef __EMSCRIPTEN__
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  return;
#endif
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void WalCheckpointer::Request() {
#ifdef __EMSCRIPTEN__
  // The browser build has no threads, and its file system is memory: a checkpoint there is a copy
  // with no sync, cheap enough to run at once on the main thread.
  Checkpoint();
  return;
#endif
  {
    std::lock_guard lock(mutex_);
    if (requested_) return;
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) break;
    requested_ = false;
    lock.unlock();
    {
      std::lock_guard checkpointing(checkpointing_);
      Checkpoint();
    }
    lock.lock();
    // Requests made meanwhile stay pending and are served after the pause, all as one.
    wake_.wait_for(lock, minInterval_, [this] { return stopping_; });
  }
  lock.unlock();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void WalCheckpointer::Checkpoint() {
  if (!db_) {
    // No CREATE flag: the owner has made the file; if it has gone, there is nothing to copy into.
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      error_.store(rc, std::memory_order_relaxed);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A connection learns that the file is in WAL mode only when it first reads it; until then every
    // checkpoint call is a no-op.
    const int readRc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (readRc != SQLITE_OK) {
      error_.store(readRc, std::memory_order_relaxed);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return;
    }
  }
  int logFrames = 0;
  int copiedFrames = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  // Busy only means another checkpoint held the log for a moment; the next request catches up.
  if ((rc & 0xff) == SQLITE_BUSY) return;
  if (rc != SQLITE_OK) {
    error_.store(rc, std::memory_order_relaxed);
    return;
  }
  if (logFrames < 0) {
    // This connection does not see a write-ahead log: nothing was copied, the log keeps growing.
    error_.store(SQLITE_ERROR, std::memory_order_relaxed);
    return;
  }
  completed_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
