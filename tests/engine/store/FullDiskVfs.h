#pragma once
// A full disk, for tests: while installed, SQLite's default file system is wrapped so that every write,
// every growth of a file and every new page of shared memory fails as it does on a full filesystem
// (SQLITE_FULL; shared memory: SQLITE_IOERR_SHMSIZE, what SQLite reports when it cannot grow the -shm
// file). Reads work. Installed as the default file system for its lifetime; one at a time.
struct sqlite3_vfs;

namespace store_test {

class FullDiskVfs {
 public:
  FullDiskVfs();
  ~FullDiskVfs();
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;
};

}  // namespace store_test
