#pragma once
// Rotating backups of the store file: whole copies in a folder of their own, taken with SQLite's
// online backup on a worker thread, so the frame never waits for one.
//
// A copy is "<folder>/save-<UTC yyyymmddThhmmssZ>.db" (a plain database, no log beside it), written
// under a temporary name and renamed into place once it has passed its check, so the folder only
// ever holds whole, checked copies. The worker reads the live file on a connection of its own in one
// read transaction: the copy is the save exactly as one commit left it, however the game writes
// meanwhile (the write-ahead log lets the game's writes go on while it reads).
//
// When: Start() lists the copies already there (and, when asked, takes one if the newest is older
// than the interval or there is none: a launch); Update() counts play time and asks for one each
// `intervalSeconds` of play. A copy that would hold exactly what the newest one holds, or nothing,
// is not kept.
// Which stay (Retention): the `keepRecent` newest copies (the last hours of play), then the newest copy
// of each earlier UTC day, newest day first, up to `keep` copies in all; the others are deleted.
//
// Threading: every method is for the main thread. Results (the list, log lines: the log is main-thread
// only) reach it through Poll(), which the host calls once a frame; it never waits for the worker.
// TakeNow() is the one call that waits: for a copy the player's own action needs at once (the save
// is about to be replaced). The destructor finishes the job in progress and joins the worker.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreBackup {
 public:
  struct Options {
    size_t keep = 5;
    size_t keepRecent = 3;
    double intervalSeconds = 3600.0;
  };
  struct Copy {
    std::filesystem::path path;
    double utcSeconds = 0;  // when it was taken (from its name)
    StoreMap entries;       // what it holds, read back from the copy
  };

  StoreBackup(std::filesystem::path storeFile, std::filesystem::path folder);
  StoreBackup(std::filesystem::path storeFile, std::filesystem::path folder, Options options);
  ~StoreBackup();
  StoreBackup(const StoreBackup&) = delete;
  StoreBackup& operator=(const StoreBackup&) = delete;

  // Lists the copies in the folder on the worker; with `backUpIfDue`, then takes one if the newest is
  // older than the interval (by the clock) or there is none.
  void Start(bool backUpIfDue);
  // Play time since the last call; every `intervalSeconds` of it asks for a copy.
  void Update(double playSeconds);
  // A copy soon, on the worker (requests made before it starts are one copy).
  void Request();
  // A copy now: waits for the worker to take it. False with `error` when none was taken (nothing to
  // copy is not an error: true).
  bool TakeNow(std::string* error = nullptr);
  // Takes what the worker finished: the new list, log lines. Cheap when nothing happened.
  void Poll();
  // Waits until the worker has nothing to do, then Poll() (tests and tools).
  void WaitIdle();
  // Called before each copy is asked for (by Start, Update, Request or TakeNow): the store's Flush, so
  // that the copy, read from the file, holds every save made so far.
  void SetBeforeCopy(std::function<void()> beforeCopy) { beforeCopy_ = std::move(beforeCopy); }

  // Newest first, as of the last Poll().
  const std::vector<Copy>& Copies() const { return copies_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Of copy times given newest first, the positions of those the retention rule deletes.
  static std::vector<size_t> Retention(const std::vector<double>& newestFirst, const Options& options);
  static std::vector<size_t> Retention(const std::vector<double>& newestFirst) {
    return Retention(newestFirst, Options{});
  }
  static std::filesystem::path FileName(const std::filesystem::path& folder, double utcSeconds);
  // The time in a copy's file name, or nothing for any other file.
  static std::optional<double> TimeOf(const std::filesystem::path& file);

  // The backups of the running game's store; null where there are none (tools, tests on memory).
  static StoreBackup* Current();
  static void SetCurrent(StoreBackup* backup);

 private:
  enum class JobKind { List, Copy };
  struct Job {
    JobKind kind;
    double utcSeconds;
    bool onlyIfDue;
    bool wanted;  // someone waits for its outcome (TakeNow)
  };
  void Run();
  // One job from the queue: `lock` is held on entry and on return, not while the job runs.
  void RunOne(std::unique_lock<std::mutex>& lock);
  // Tells the worker there is work (the browser build, which has no threads, does it at once).
  void Wake();
  void ListCopies();
  // Takes a copy; false with `error` when it failed.
  bool TakeCopy(double utcSeconds, std::string* error);
  void Prune();
  void Publish();
  void Note(std::string line, bool error);

  std::filesystem::path storeFile_;
  std::filesystem::path folder_;
  Options options_;
  double playSinceCopy_ = 0;
  std::vector<Copy> copies_;  // main thread
  std::function<void()> beforeCopy_;

  std::vector<Copy> workerCopies_;  // worker thread
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  uint64_t finished_ = 0;  // jobs finished so far
  bool published_ = false;
  std::vector<Copy> publishedCopies_;
  std::vector<std::pair<std::string, bool>> notes_;  // line, is an error
  std::string lastError_;
  std::thread worker_;
};

}  // namespace engine
