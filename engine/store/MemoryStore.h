#pragma once
// In-memory key-value store for tests: the same get/set rules as the persistent store, with a record of
// every Save() (how many, and the entries as they stood at the last one), so a test can tell a value
// that was saved from one that was only set.
#include <cstddef>

#include "engine/store/MapBackedStore.h"
#include "engine/store/StoreValue.h"

namespace engine {

class MemoryStore final : public MapBackedStore {
 public:
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  void Save() override;

  int SaveCount() const { return saveCount_; }
  // Entries as they were when Save() last returned (empty before the first Save).
  const StoreMap& Saved() const { return saved_; }
  // True when the key's current value differs from the saved one (set but not yet saved).
  bool IsUnsaved(std::string_view key) const;

 private:
  StoreMap saved_;
  int saveCount_ = 0;
};

}  // namespace engine
