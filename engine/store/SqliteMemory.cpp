/*
 * Gives SQLite allocation callbacks that recycle blocks through one free list per power-of-two
 * size. A header in front of each payload records the usable size and a class byte, so Free,
 * Reallocate and Size need only the pointer. Pooled blocks go back to their list and not to the
 * heap, so the pool keeps the memory of its busiest moment.
 */
#include "engine/store/SqliteMemory.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Blocks of 2^k bytes (k = 4..16) keep a header with their class; larger requests go to the heap.
constexpr int kMinShift = 4;
constexpr int kMaxShift = 16;
constexpr size_t kHeader = 16;  // keeps the payload 16-byte aligned

struct Pool {
  std::mutex mutex;  // the store's checkpoint thread allocates too
  std::array<std::vector<void*>, kMaxShift + 1> free;
};

Pool& ThePool() {
  static Pool* pool = new Pool();  // never destroyed: SQLite may free after static destruction
  return *pool;
}

// Rounds up to the smallest fitting class: 100 gives 7 (128 bytes), 16 gives 4. Anything above
// 65536 stops at 17, one past kMaxShift, which callers read as large.
int ClassOf(size_t size) {
  int k = kMinShift;
  while ((size_t{1} << k) < size && k <= kMaxShift) ++k;
  return k;
}

void* Allocate(int n) {
  if (n <= 0) return nullptr;
  const size_t size = static_cast<size_t>(n);
  const int k = ClassOf(size);
  if (k > kMaxShift) {
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!raw) return nullptr;
    const size_t tag = size;  // large: the exact size
    std::memcpy(raw, &tag, sizeof tag);
    // Pooled classes end at 16, so 0xff cannot be mistaken for one.
    raw[sizeof(size_t)] = 0xff;
    return raw + kHeader;
  }
  Pool& pool = ThePool();
  {
    std::lock_guard<std::mutex> lock(pool.mutex);
    auto& list = pool.free[static_cast<size_t>(k)];
    if (!list.empty()) {
      // The header written when the block was first allocated still holds, since the class never
      // changes.
      void* p = list.back();
      list.pop_back();
      return p;
    }
  }
  auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + (size_t{1} << k)));
  if (!raw) return nullptr;
  const size_t tag = size_t{1} << k;
  std::memcpy(raw, &tag, sizeof tag);
  raw[sizeof(size_t)] = static_cast<unsigned char>(k);
  return raw + kHeader;
}

size_t BlockSize(void* p) {
  size_t tag;
  std::memcpy(&tag, static_cast<unsigned char*>(p) - kHeader, sizeof tag);
  return tag;
}

void Free(void* p) {
  if (!p) return;
  auto* raw = static_cast<unsigned char*>(p) - kHeader;
  const unsigned char k = raw[sizeof(size_t)];
  if (k == 0xff) {
    std::free(raw);
    return;
  }
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> lock(pool.mutex);
  pool.free[k].push_back(p);
}

void* Reallocate(void* p, int n) {
  if (!p) return Allocate(n);
  if (n <= 0) {
    Free(p);
    return nullptr;
  }
  const size_t have = BlockSize(p);
  // A block of 100 bytes really has 128, so growing to 120 stays in place, as does any shrink.
  if (static_cast<size_t>(n) <= have) return p;
  void* q = Allocate(n);
  // On failure the old block stays allocated and unchanged, as with realloc.
  if (!q) return nullptr;
  std::memcpy(q, p, have);
  Free(p);
  return q;
}

int Size(void* p) { return p ? static_cast<int>(BlockSize(p)) : 0; }
int Roundup(int n) {
  const int k = ClassOf(static_cast<size_t>(n));
  return k > kMaxShift ? n : (1 << k);
}
int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool SqliteMemory::Install() {
  static const bool installed = [] {
    static const sqlite3_mem_methods methods = {Allocate, Free, Reallocate, Size, Roundup, Init, Shutdown, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
  }();
  return installed;
}

}  // namespace engine
