#include "engine/store/MemoryStore.h"

namespace engine {
namespace {
template <class T>
const T* Find(const StoreMap& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(StoreMap& map, std::string_view key, StoreValue value) {
  const auto it = map.find(key);
  if (it != map.end()) {
    it->second = std::move(value);
  } else {
    map.emplace(std::string(key), std::move(value));
  }
}
}  // namespace

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const int32_t* v = Find<int32_t>(entries_, key);
  return v ? *v : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(entries_, key);
  return v ? *v : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(entries_, key);
  return v ? *v : std::string(defaultValue);
}

bool MemoryStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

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
  if (now == entries_.end() || then == saved_.end()) return (now == entries_.end()) != (then == saved_.end());
  return !(now->second == then->second);
}

}  // namespace engine
