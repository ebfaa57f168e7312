#include "game/core/OrderPool.h"

#include <new>
#include <vector>

namespace {

// Set once the free list is gone (the program is exiting): a block given back after that goes straight
// to the heap. Constant-initialised and trivially destructible, so it is readable to the very end.
bool listClosed = false;

// All blocks of one run have the same size (one control block with its Order); other sizes go
// straight to the heap. The blocks waiting for reuse go back to the heap when the program ends.
struct FreeList {
  size_t blockSize = 0;
  std::vector<void*> blocks;
  size_t heapBlocks = 0;
  FreeList() = default;
  FreeList(const FreeList&) = delete;
  FreeList& operator=(const FreeList&) = delete;
  ~FreeList() {
    for (void* p : blocks) ::operator delete(p);
    blocks.clear();
    listClosed = true;
  }
};

FreeList& List() {
  static FreeList list;
  return list;
}

}  // namespace

void* OrderPool::Take(size_t bytes) {
  if (listClosed) return ::operator new(bytes);
  FreeList& list = List();
  if (list.blockSize == 0) list.blockSize = bytes;
  if (bytes == list.blockSize && !list.blocks.empty()) {
    void* p = list.blocks.back();
    list.blocks.pop_back();
    return p;
  }
  if (bytes == list.blockSize) ++list.heapBlocks;
  return ::operator new(bytes);
}

void OrderPool::Give(void* p, size_t bytes) {
  if (listClosed) {
    ::operator delete(p);
    return;
  }
  FreeList& list = List();
  if (bytes == list.blockSize) {
    list.blocks.push_back(p);
    return;
  }
  ::operator delete(p);
}

size_t OrderPool::FreeBlocks() { return listClosed ? 0 : List().blocks.size(); }
size_t OrderPool::HeapBlocks() { return listClosed ? 0 : List().heapBlocks; }

std::shared_ptr<Order> OrderPool::Make(::DishType dishType, engine::Sprite* sprite, int32_t count) {
  return std::allocate_shared<Order>(Allocator<Order>(), dishType, sprite, count);
}

std::shared_ptr<Order> OrderPool::Make(::DishType dishType, engine::Sprite* sprite,
                                       engine::Ref<::CustomerCtrl> customerCtrl) {
  return std::allocate_shared<Order>(Allocator<Order>(), dishType, sprite, customerCtrl);
}
