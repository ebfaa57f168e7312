#pragma once
// The value of one store entry and the map the stores keep in memory. A key holds exactly one kind at a
// time; writing another kind replaces the entry.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

// Lets the map be searched with a string_view without building a std::string per lookup.
struct StoreKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using StoreMap = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;
using StoreKeySet = std::unordered_set<std::string, StoreKeyHash, std::equal_to<>>;

}  // namespace engine
