#pragma once
// Enumerations whose value names the content files and saved keys use as text.
//
//   ENGINE_ENUM(DishType, Orange_Juice, Soda, Hot_Dog)
//
// declares `enum class DishType : int32_t { Orange_Juice, Soda, Hot_Dog }` (values from 0, in order)
// and makes EnumName(DishType::Soda) == "Soda", ParseEnum<DishType>("Soda") == DishType::Soda and
// EnumCount<DishType>() == 3 work. Values must be consecutive from 0; no explicit initialisers.
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Splits the stringified enumerator list once; views point into the static literal.
std::vector<std::string_view> SplitEnumNames(std::string_view list);

// True for enumerations declared with ENGINE_ENUM (usable at namespace scope, also inside a namespace).
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
  EnumNamesOf(e);
};

template <class E>
const std::vector<std::string_view>& EnumNames() {
  return EnumNamesOf(E{});  // found by argument-dependent lookup next to the enum
}

template <class E>
std::string_view EnumName(E value) {
  const auto& names = EnumNames<E>();
  const auto i = static_cast<size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  const auto& names = EnumNames<E>();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <class E>
int EnumCount() {
  return static_cast<int>(EnumNames<E>().size());
}

}  // namespace engine

#define ENGINE_ENUM(Name, ...)                                                                 \
  enum class Name : int32_t { __VA_ARGS__ };                                                   \
  inline const std::vector<std::string_view>& EnumNamesOf(Name) {                              \
    static const std::vector<std::string_view> names = ::engine::SplitEnumNames(#__VA_ARGS__); \
    return names;                                                                              \
  }
