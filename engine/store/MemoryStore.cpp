/*
 * Keeps two maps, the live entries and a copy of them as of the last Save(). Setters and deletes
 * change the live map and then call Changed, which records the key if changes are being held;
 * Save() builds the next copy around those held keys.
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

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  Put(entries_, key, value);
  Changed(key);
}
void MemoryStore::SetFloat(std::string_view key, float value) {
  Put(entries_, key, value);
  Changed(key);
}
void MemoryStore::SetString(std::string_view key, std::string_view value) {
  Put(entries_, key, std::string(value));
  Changed(key);
}

void MemoryStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  // Deleting an absent key changes nothing, so it is not marked as held.
  if (it == entries_.end()) return;
  entries_.erase(it);
  Changed(key);
}

void MemoryStore::DeleteAll() {
  entries_.clear();
  ReleaseHeld();
}

void MemoryStore::Save() {
  StoreMap next = entries_;
  // A held key keeps what was saved before the hold.
  for (const std::string& key : held_) {
    const auto before = saved_.find(key);
    if (before == saved_.end())
      next.erase(key);
    else
      next.insert_or_assign(key, before->second);
  }
  saved_ = std::move(next);
  ++saveCount_;
}

bool MemoryStore::IsUnsaved(std::string_view key) const {
  const auto now = entries_.find(key);
  const auto then = saved_.find(key);
  // With at least one side absent, the key is unsaved only if the other side has it; absent from
  // both means no difference.
  if (now == entries_.end() || then == saved_.end()) return (now == entries_.end()) != (then == saved_.end());
  return !(now->second == then->second);
}

}  // namespace engine
