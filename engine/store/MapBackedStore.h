#pragma once
// A key-value store served from an in-memory map: the getters read `entries_`, and a subclass decides
// how sets reach the map and what Save() makes durable (never the held keys' changes, see
// KeyValueStore). Shared by the persistent store and the test
// store, so both answer every get by the same rules (a value of another kind reads as absent).
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class MapBackedStore : public KeyValueStore {
 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  bool HasKey(std::string_view key) const override;
  const StoreMap& Entries() const override { return entries_; }
  // The entry of `key` whatever its kind, or nullptr.
  const StoreValue* Entry(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }

  void HoldChanges(bool on) override { holdingChanges_ = on; }
  void HoldKey(std::string_view key) override { held_.insert(key); }
  void ReleaseHeld() override {
    holdingChanges_ = false;
    held_.clear();
  }
  bool IsHeld(std::string_view key) const { return held_.contains(key); }

 protected:
  // Every change of an entry goes through here (after the map has changed).
  void Changed(std::string_view key) {
    if (holdingChanges_) held_.insert(key);
  }

  StoreMap entries_;
  StoreKeySet held_;
  bool holdingChanges_ = false;
};

}  // namespace engine
