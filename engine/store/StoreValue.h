#pragma once
// The value of one store entry and the map the stores keep in memory. A key holds exactly one kind at a
// time; writing another kind replaces the entry.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

// Lets the map be searched with a string_view without building a std::string per lookup.
struct StoreKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using StoreMap = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;
// The keys changed since the last save. Saves happen on every gold change, so this keeps its strings
// between saves (Clear only forgets them) and a warm store allocates nothing to remember a key. The
// set is small (a few keys per save), so a linear search beats hashing.
class StoreKeySet {
 public:
  void insert(std::string_view key) {
    if (contains(key)) return;
    if (size_ < keys_.size())
      keys_[size_].assign(key.data(), key.size());
    else
      keys_.emplace_back(key);
    ++size_;
  }
  bool contains(std::string_view key) const {
    for (size_t i = 0; i < size_; ++i)
      if (keys_[i] == key) return true;
    return false;
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  const std::string* begin() const { return keys_.data(); }
  const std::string* end() const { return keys_.data() + size_; }

 private:
  std::vector<std::string> keys_;
  size_t size_ = 0;
};

}  // namespace engine
