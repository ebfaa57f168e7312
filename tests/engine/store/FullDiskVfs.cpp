/*
 * Wraps SQLite's default file system in one that refuses writes and growth and forwards the other
 * calls that touch the disk. The constructor saves the real file system and registers the wrapper
 * as the default; from then on Open pairs each file SQLite opens with a real one, and the file
 * methods reach that through Real(). The two globals are shared by all wrapped files, so
 * connections opened through the wrapper must be closed before the destructor runs.
 */
#include "tests/engine/store/FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace store_test {
namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// The wrapped file: our header, then the real file's own storage.
struct File {
  // Must stay the first member: SQLite only knows the sqlite3_file at the start, and Real() casts
  // that pointer back to File.
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return Real(f)->pMethods->xRead(Real(f), p, n, off); }
// Overwriting bytes inside the current size is refused too, not just growth.
int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; }
// Only growth fails: with a 4096-byte file, a size of 8192 gives SQLITE_FULL, while 4096 or 0 goes
// to the real file.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  Real(f)->pMethods->xFileSize(Real(f), &now);
  return size > now ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // A region that exists already is served; growing the file is what a full disk refuses.
  const int rc = Real(f)->pMethods->xShmMap(Real(f), region, size, 0, out);
  // Asked not to extend, the real method returns SQLITE_OK with a null region when it does not
  // exist. That is a valid answer unless the caller wanted it created.
  if (rc != SQLITE_OK || *out || !extend) return rc;
  return SQLITE_IOERR_SHMSIZE;
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;  // no memory mapping: every read goes through Read
  return SQLITE_OK;
}
// Fetch never hands out a mapping, so there is nothing to release.
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Filled by position, so the order must match sqlite3_io_methods. Version 3 is the one that
// includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {3,       Close,      Read,          Write,       Truncate,   Sync,   FileSize,
                                     Lock,    Unlock,     CheckReserved, FileControl, SectorSize, Device, ShmMap,
                                     ShmLock, ShmBarrier, ShmUnmap,      Fetch,       Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // The real file's storage starts right after our header, in the space szOsFile reserves.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Zeroed so that the methods pointer reads as null below if the real open fails before setting
  // it.
  std::memset(file->real, 0, static_cast<size_t>(g_real->szOsFile));
  const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
  // SQLite calls xClose after a failed open if the methods are set, so they are set exactly when
  // the real file has its own.
  file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) { return g_real->xDelete(g_real, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPath(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
int Random(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int LastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

FullDiskVfs::FullDiskVfs() {
  // Looked up before the wrapper is registered; afterwards the default would be the wrapper itself
  // and its calls would recurse.
  g_real = sqlite3_vfs_find(nullptr);
  std::memset(&g_vfs, 0, sizeof g_vfs);
  // Version 2 is what lets SQLite use xCurrentTimeInt64.
  g_vfs.iVersion = 2;
  // SQLite allocates this many bytes per file, so it must cover our header plus the real file's
  // storage.
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.mxPathname = g_real->mxPathname;
  g_vfs.zName = "full-disk";
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPath;
  g_vfs.xRandomness = Random;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = LastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  sqlite3_vfs_register(&g_vfs, 1);
}

FullDiskVfs::~FullDiskVfs() {
  // SQLite keeps the pointer to g_vfs, so it is taken off the list before the real file system
  // becomes the default again.
  sqlite3_vfs_unregister(&g_vfs);
  sqlite3_vfs_register(g_real, 1);
}

}  // namespace store_test
