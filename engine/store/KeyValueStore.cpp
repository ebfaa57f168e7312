#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct StoreSlot {
  KeyValueStore* current = nullptr;
  // Used only when the host forgot to install a store: the game keeps running, nothing is kept.
  MemoryStore fallback;
  bool warned = false;
};
StoreSlot& Slot() { return EngineContext::Current().Get<StoreSlot>(); }
}  // namespace

KeyValueStore& KeyValueStore::Current() {
  StoreSlot& slot = Slot();
  if (slot.current) return *slot.current;
  if (!slot.warned) {
    slot.warned = true;
    LogError("store: no key-value store installed; using a memory store, progress will not be kept");
  }
  return slot.fallback;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) { Slot().current = store; }

bool KeyValueStore::HasCurrent() { return Slot().current != nullptr; }

}  // namespace engine
