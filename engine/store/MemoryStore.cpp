/*
 * Setters and deletes change the inherited map at once, while Save() copies the whole map into a
 * snapshot that IsUnsaved compares against key by key.
 */
#include "engine/store/MemoryStore.h"

namespace engine {
namespace {
void Put(StoreMap& map, std::string_view key, StoreValue value) {
  const auto it = map.find(key);
  if (it != map.end()) {
    it->second = std::move(value);
  } else {
    map.emplace(std::string(key), std::move(value));
  }
}
}  // namespace

void MemoryStore::SetInt(std::string_view key, int32_t value) { Put(entries_, key, value); }
void MemoryStore::SetFloat(std::string_view key, float value) { Put(entries_, key, value); }
void MemoryStore::SetString(std::string_view key, std::string_view value) {
  Put(entries_, key, std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

void MemoryStore::DeleteAll() { entries_.clear(); }

void MemoryStore::Save() {
  saved_ = entries_;
  ++saveCount_;
}

bool MemoryStore::IsUnsaved(std::string_view key) const {
  const auto now = entries_.find(key);
  const auto then = saved_.find(key);
  // If either side lacks the key, it is unsaved only when the other side has it: set since the
  // last save or deleted since then gives true, absent from both gives false.
  if (now == entries_.end() || then == saved_.end()) return (now == entries_.end()) != (then == saved_.end());
  return !(now->second == then->second);
}

}  // namespace engine
