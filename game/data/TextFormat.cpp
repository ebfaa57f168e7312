/*
 * Builds the result in one pass over the pattern, so braces inside an inserted argument are not
 * expanded.
 */
#include "game/data/TextFormat.h"

std::string TextFormat::Format(std::string_view pattern, std::span<const std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t j = i + 1;
      size_t index = 0;
      bool tooLarge = false;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        index = index * 10 + static_cast<size_t>(pattern[j] - '0');
        // Remembered because a long run of digits could wrap index round to a valid number.
        tooLarge |= index > args.size();  // stays true: no argument that far
        ++j;
      }
      // Requires a digit, so "{}" is copied as it stands.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}') {
        if (!tooLarge && index < args.size()) {
          out += args[index];
        } else {
          out.append(pattern, i, j + 1 - i);
        }
        i = j + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}
