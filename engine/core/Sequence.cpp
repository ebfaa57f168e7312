/*
 * Supplies the storage of coroutine frames and handles exceptions that escape them. operator new
 * takes a block from the free list of its size class, or from the heap when that list is empty,
 * and operator delete puts it back for a later sequence.
 */
#include "engine/core/Sequence.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Coroutine frames are recycled by size class: after warm-up, starting a sequence allocates nothing.
constexpr std::array<std::size_t, 7> kClasses = {64, 128, 256, 512, 1024, 2048, 4096};

struct FramePool {
  std::array<std::vector<void*>, kClasses.size()> free;
  ~FramePool() {
    for (auto& list : free)
      for (void* p : list) ::operator delete(p);
  }
};

FramePool& Pool() {
  static FramePool pool;
  return pool;
}

// Picks the smallest class that fits: 200 bytes gives index 2 (256). Above 4096 it gives -1 and
// the frame bypasses the pool.
int ClassOf(std::size_t size) {
  for (std::size_t i = 0; i < kClasses.size(); ++i)
    if (size <= kClasses[i]) return static_cast<int>(i);
  return -1;
}
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  const int c = ClassOf(size);
  if (c < 0) return ::operator new(size);
  auto& list = Pool().free[c];
  if (!list.empty()) {
    void* p = list.back();
    list.pop_back();
    return p;
  }
  // Allocates the whole class size, not `size`, so the block can later serve any request of its
  // class.
  return ::operator new(kClasses[c]);
}

void Sequence::promise_type::operator delete(void* p, std::size_t size) noexcept {
  const int c = ClassOf(size);
  if (c < 0) {
    ::operator delete(p);
    return;
  }
  Pool().free[c].push_back(p);
}

void Sequence::promise_type::unhandled_exception() noexcept {
  LogError("A sequence let an exception escape; the game cannot continue");
  std::terminate();
}

}  // namespace engine
