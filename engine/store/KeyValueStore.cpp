#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

namespace engine {
namespace {
KeyValueStore* g_current = nullptr;

// Used only when the host forgot to install a store: the game keeps running, nothing is kept.
KeyValueStore& Fallback() {
  static MemoryStore fallback;
  static bool warned = false;
  if (!warned) {
    warned = true;
    LogError("store: no key-value store installed; using a memory store, progress will not be kept");
  }
  return fallback;
}
}  // namespace

KeyValueStore& KeyValueStore::Current() { return g_current ? *g_current : Fallback(); }

void KeyValueStore::SetCurrent(KeyValueStore* store) { g_current = store; }

bool KeyValueStore::HasCurrent() { return g_current != nullptr; }

}  // namespace engine
