// Placing a text block in its layout box, and the headless size estimate.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextLayout.h"

namespace {

using engine::DrawItem;
using engine::TextAlign;
using engine::TextLayout;
using engine::Vec2;

TEST(TextLayoutTest, BlockIsAlignedHorizontallyAndCentredVertically) {
  struct Case {
    TextAlign align;
    engine::Rect box;
    Vec2 expected;
  };
  const Vec2 block{80, 20};
  const std::vector<Case> cases = {
      {TextAlign::Center, {100, 200, 0, 0}, {60, 190}},  // zero box: centred on the point
      {TextAlign::Left, {100, 200, 0, 0}, {100, 190}},      {TextAlign::Right, {100, 200, 0, 0}, {20, 190}},
      {TextAlign::Center, {100, 200, 300, 60}, {210, 220}}, {TextAlign::Left, {100, 200, 300, 60}, {100, 220}},
      {TextAlign::Right, {100, 200, 300, 60}, {320, 220}},
  };
  for (const Case& c : cases) {
    DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.align = c.align;
    item.rect = c.box;
    const Vec2 o = TextLayout::Origin(item, block);
    EXPECT_FLOAT_EQ(o.x, c.expected.x) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(o.y, c.expected.y) << static_cast<int>(c.align);
  }
}

TEST(TextLayoutTest, VerticalAlignPlacesTheBlockAgainstTheChosenEdge) {
  struct Case {
    engine::TextVerticalAlign vertical;
    engine::Rect box;
    float expectedY;
  };
  const Vec2 block{80, 20};
  const std::vector<Case> cases = {
      {engine::TextVerticalAlign::Middle, {100, 200, 300, 60}, 220},
      {engine::TextVerticalAlign::Top, {100, 200, 300, 60}, 240},  // y up: the block ends at the box's top
      {engine::TextVerticalAlign::Bottom, {100, 200, 300, 60}, 200},
      {engine::TextVerticalAlign::Top, {100, 200, 0, 0}, 180},  // zero box: hangs below the point
      {engine::TextVerticalAlign::Bottom, {100, 200, 0, 0}, 200},
      {engine::TextVerticalAlign::Top, {100, 200, 300, 10}, 190},  // taller than its box: overflows below
  };
  for (const Case& c : cases) {
    DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.align = TextAlign::Left;
    item.verticalAlign = c.vertical;
    item.rect = c.box;
    const Vec2 o = TextLayout::Origin(item, block);
    EXPECT_FLOAT_EQ(o.x, c.box.x) << static_cast<int>(c.vertical);
    EXPECT_FLOAT_EQ(o.y, c.expectedY) << static_cast<int>(c.vertical);
  }
  EXPECT_EQ(DrawItem{}.verticalAlign, engine::TextVerticalAlign::Middle);
}

TEST(TextLayoutTest, EstimateCountsCharactersNotBytesAndBreaksLines) {
  const float em = 10.0f;
  EXPECT_EQ(TextLayout::Estimate("", em), Vec2(0, 0));
  EXPECT_FLOAT_EQ(TextLayout::Estimate("abcd", em).x, 4 * 6.2f);
  EXPECT_FLOAT_EQ(TextLayout::Estimate("abcd", em).y, 11.7f);
  EXPECT_FLOAT_EQ(TextLayout::Estimate("\xC3\xA9t\xC3\xA9", em).x, 3 * 6.2f);  // "été": 3 characters, 5 bytes
  EXPECT_FLOAT_EQ(TextLayout::Estimate("ab\ncdef", em).x, 4 * 6.2f);
  EXPECT_FLOAT_EQ(TextLayout::Estimate("ab\ncdef", em).y, 2 * 11.7f);
  // 6 characters fit in a line of 38 px: "Not Enough Gem" breaks at its blanks into three lines.
  const Vec2 wrapped = TextLayout::Estimate("Not Enough Gem", em, 38.0f);
  EXPECT_FLOAT_EQ(wrapped.y, 3 * 11.7f);
  EXPECT_LE(wrapped.x, 38.0f);
}

}  // namespace
