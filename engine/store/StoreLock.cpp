/*
 * Takes and drops a non-blocking exclusive flock on a file beside the save; the open descriptor in
 * fd_ is the lock, and fd_ stays -1 unless Acquire() returns Held.
 */
#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::filesystem::path StoreLock::LockPath(const std::filesystem::path& storeFile) {
  // Appends to the whole name: "save.db" gives "save.db.lock".
  std::filesystem::path p = storeFile;
  p += ".lock";
  return p;
}

StoreLock::Result StoreLock::Acquire(const std::filesystem::path& storeFile, std::string* reason) {
  // Drops any earlier lock first, since flock would treat a second open of the same file as a
  // rival, even within one process.
  Release();
  const std::filesystem::path path = LockPath(storeFile);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file we may not write still takes a lock (flock needs no write access).
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (reason) *reason = "cannot open the lock file '" + path.string() + "': " + std::strerror(errno);
    return Result::Unavailable;
  }
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved before close(), which may change errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      if (reason) *reason = "another process holds the lock file '" + path.string() + "'";
      return Result::HeldElsewhere;
    }
    if (reason) *reason = "cannot lock '" + path.string() + "': " + std::strerror(error);
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

void StoreLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

}  // namespace engine
