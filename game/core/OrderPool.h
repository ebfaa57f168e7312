#pragma once
// Orders are shared by the queues, counters, cooks and bubbles (std::shared_ptr<Order>). Every order
// of the service is made here: the object and its reference count live in one block taken from a
// free list, so once the game is warm making and dropping orders allocates nothing.
//
// Main thread only (the free list is not locked).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/core/Order.h"

class OrderPool {
 public:
  // A customer's whole order (count 1 or 2).
  static std::shared_ptr<Order> Make(::DishType dishType, engine::Sprite* sprite, int32_t count);
  // One portion of a whole order (count 1).
  static std::shared_ptr<Order> Make(::DishType dishType, engine::Sprite* sprite,
                                     engine::Ref<::CustomerCtrl> customerCtrl);

  // Blocks waiting for reuse, and blocks ever taken from the heap (for tests and benchmarks).
  static size_t FreeBlocks();
  static size_t HeapBlocks();

  template <class T>
  struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}  // NOLINT: rebinding
    T* allocate(size_t n) {
      static_assert(alignof(T) <= alignof(std::max_align_t), "pooled blocks are not over-aligned");
      return static_cast<T*>(OrderPool::Take(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) { OrderPool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
      return true;
    }
  };

 private:
  static void* Take(size_t bytes);
  static void Give(void* p, size_t bytes);
};
