#pragma once
// A number as the shortest text that reads back as exactly that number, for naming test cases: the
// default stream precision prints 999999999999999 and 1e15 alike.
#include <charconv>
#include <string>

#include "engine/core/FloatChars.h"

inline std::string ShortestText(double value) {
  char text[32];
  const auto end = engine::FloatChars::Shortest(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

inline std::string ShortestText(float value) {
  char text[32];
  const auto end = engine::FloatChars::Shortest(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
