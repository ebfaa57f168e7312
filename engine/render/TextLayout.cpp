#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kAdvance = 0.62f;
constexpr float kLineHeight = 1.17f;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

Vec2 TextLayout::Origin(const DrawItem& item, Vec2 blockSize) {
  float x = item.rect.x;
  if (item.align == TextAlign::Center)
    x += (item.rect.width - blockSize.x) * 0.5f;
  else if (item.align == TextAlign::Right)
    x += item.rect.width - blockSize.x;
  // y grows upwards: Top hangs the block from the rect's upper edge.
  float y = item.rect.y;
  if (item.verticalAlign == TextVerticalAlign::Middle)
    y += (item.rect.height - blockSize.y) * 0.5f;
  else if (item.verticalAlign == TextVerticalAlign::Top)
    y += item.rect.height - blockSize.y;
  return {x, y};
}

Vec2 TextLayout::Estimate(std::string_view text, float pxSize, float wrapWidth) {
  if (pxSize <= 0.0f || text.empty()) return {0.0f, 0.0f};
  const float advance = kAdvance * pxSize;
  const int perLine = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::floor(wrapWidth / advance))) : 0;
  int lines = 1, column = 0, widest = 0;
  int wordLength = 0;  // characters of the current word, to move it whole onto a new line
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (IsContinuation(ch)) continue;
    if (ch == '\n') {
      widest = std::max(widest, column);
      ++lines, column = 0, wordLength = 0;
      continue;
    }
    if (ch == ' ') {
      wordLength = 0;
      if (perLine > 0 && column == 0 && lines > 1) continue;  // a wrapped line does not start with a blank
    } else {
      ++wordLength;
    }
    ++column;
    if (perLine > 0 && column > perLine) {
      widest = std::max(widest, perLine);
      ++lines;
      column = wordLength <= perLine && ch != ' ' ? wordLength : 1;
      if (ch == ' ') column = 0;
    }
  }
  widest = std::max(widest, column);
  return {static_cast<float>(widest) * advance, static_cast<float>(lines) * kLineHeight * pxSize};
}

}  // namespace engine
