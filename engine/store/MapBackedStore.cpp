/*
 * Each typed getter makes one lookup in the inherited map and turns a null result into the
 * caller's default.
 */
#include "engine/store/MapBackedStore.h"

namespace engine {
namespace {
// Null means either no such key or a value of another type: GetInt on a key holding 2.5f gives the
// default, though HasKey still says true.
template <class T>
const T* Find(const StoreMap& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int32_t MapBackedStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const int32_t* v = Find<int32_t>(entries_, key);
  return v ? *v : defaultValue;
}

float MapBackedStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(entries_, key);
  return v ? *v : defaultValue;
}

std::string MapBackedStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(entries_, key);
  return v ? *v : std::string(defaultValue);
}

bool MapBackedStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

}  // namespace engine
