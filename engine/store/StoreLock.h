#pragma once
// One writer per save: an exclusive advisory lock (flock) on "<save file>.lock" beside the save, held
// for as long as this object holds it. A lock another process holds is seen at once, without waiting,
// and the operating system drops a lock when its process ends, however it ends (a kill included), so
// a lock is never left stale. The lock file itself holds nothing and is never removed.
#include <filesystem>
#include <string>

namespace engine {

class StoreLock {
 public:
  enum class Result {
    Held,           // this process holds the lock
    HeldElsewhere,  // another process holds it (a second copy of the game)
    Unavailable,    // the lock file cannot be made or opened (a read-only folder): nothing is held
  };

  StoreLock() = default;
  ~StoreLock() { Release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  static std::filesystem::path LockPath(const std::filesystem::path& storeFile);
  // On anything but Held, `reason` says why in a sentence naming the lock file.
  Result Acquire(const std::filesystem::path& storeFile, std::string* reason);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
