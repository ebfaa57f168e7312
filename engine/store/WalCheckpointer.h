#pragma once
// Copies the write-ahead log back into the store file on a thread of its own, so the main thread never
// waits for the syncs a checkpoint needs. It has its own connection to the file and runs passive
// checkpoints only: they never block the main thread's writes and never lose a committed one (the log
// stays valid until its frames are in the file).
//
// Threading: Request(), TakeError() and Hold() are called from the main thread; the checkpoints run
// on the worker. The destructor stops and joins the worker (a checkpoint in progress is finished first).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
 public:
  // At most one checkpoint per `minInterval`: each one syncs the file, and a burst of saves should cost
  // one of them, not one per save.
  explicit WalCheckpointer(std::filesystem::path path,
                           std::chrono::milliseconds minInterval = std::chrono::milliseconds(250));
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for one checkpoint soon; requests made while one is pending are merged. Never blocks long.
  void Request();
  // Checkpoints finished so far (for tests and benchmarks).
  int CompletedCount() const { return completed_.load(std::memory_order_relaxed); }
  // The SQLite result code of the last failed checkpoint since the previous call, or 0. The worker does
  // not log (the log is main-thread only); the owner reports what this returns.
  int TakeError() { return error_.exchange(0, std::memory_order_relaxed); }
  // Waits for a checkpoint the worker is running and keeps it from starting another while the lock
  // is held, so a checkpoint the owner runs meanwhile on its own connection is the only one and can
  // copy every frame (SQLite makes a second checkpoint give up at once, busy handler or not).
  [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock(checkpointing_); }

 private:
  void Run();
  void Checkpoint();

  std::filesystem::path path_;
  std::chrono::milliseconds minInterval_;
  sqlite3* db_ = nullptr;  // worker thread only
  std::mutex mutex_;
  std::mutex checkpointing_;  // held by the worker for each checkpoint, and by Hold()
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::atomic<int> completed_{0};
  std::atomic<int> error_{0};
  std::thread worker_;
};

}  // namespace engine
