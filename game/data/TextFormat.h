#pragma once
// Fills the numbered placeholders of authored texts ("Level {0}", "x{0}", "Lv.{0}", vault
// descriptions) with argument strings that are already formatted.
//
//   "{N}"   -> argument N (N decimal digits); left as written when there is no argument N
//   "{{"    -> "{"    and "}}" -> "}"
//   a brace that starts or ends nothing of the above (or "{0:fmt}", "{0,5}") is copied as written.
// Never fails: a broken text shows as it was authored.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class TextFormat {
 public:
  static std::string Format(std::string_view pattern, std::span<const std::string_view> args);
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return Format(pattern, std::span<const std::string_view>(args.begin(), args.size()));
  }
};
