// Reading a sprite's size and pivot from its <svg> element.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/render/Sprite.h"

namespace {

using engine::Vec2;

struct HeaderCase {
  const char* svg;
  Vec2 size;
  Vec2 pivot;
};

TEST(SvgHeaderTest, ReadsSizeAndPivotWhereverTheAttributesStand) {
  const HeaderCase cases[] = {
      {R"(<svg width="120" height="80">)", {120, 80}, {0.5f, 0.5f}},
      {R"(<svg xmlns="x" height = "80px"  width= "120px" data-pivot="0.5 0.1">)", {120, 80}, {0.5f, 0.1f}},
      {"<svg\n\twidth=\"64\"\r\n height=\"32\">", {64, 32}, {0.5f, 0.5f}},
      // "stroke-width" and "data-width" are other attributes, not the width.
      {R"(<svg stroke-width="3" data-width="9" viewBox="0 0 40 30">)", {40, 30}, {0.5f, 0.5f}},
      {R"(<svg viewBox="0 0 40 30" data-pivot="0 0">)", {40, 30}, {0, 0}},
      // A name without '=' after it is passed over; the real attribute later still counts.
      {R"(<svg title=" width" width="10" height="20">)", {10, 20}, {0.5f, 0.5f}},
  };
  for (const HeaderCase& c : cases) {
    Vec2 size, pivot;
    std::string error;
    ASSERT_TRUE(engine::ReadSvgHeader(c.svg, size, pivot, error)) << c.svg << ": " << error;
    EXPECT_EQ(size, c.size) << c.svg;
    EXPECT_EQ(pivot, c.pivot) << c.svg;
  }
}

TEST(SvgHeaderTest, RefusesWhatTheGameCannotSize) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g width=\"1\">", "expected an <svg> element"},
      {"<svg width=\"1\"", "not closed"},
      {"<svg width=\"1in\" height=\"2in\">", "plain pixel sizes"},
      {"<svg width=\"12\">", "needs width and height"},
      {"<svg width=\"12\" height=\"7>", "needs width and height"},  // the value is never closed
      {"<svg viewBox=\"0 0 a b\">", "four numbers"},
      {"<svg width=\"0\" height=\"5\">", "must be positive"},
      {"<svg width=\"5\" height=\"5\" data-pivot=\"half\">", "two numbers"},
  };
  for (const auto& [svg, message] : cases) {
    Vec2 size, pivot;
    std::string error;
    EXPECT_FALSE(engine::ReadSvgHeader(svg, size, pivot, error)) << svg;
    EXPECT_NE(error.find(message), std::string::npos) << svg << ": " << error;
  }
}

// The header reader once matched each attribute with the pattern below; the plain search that replaced
// it must find the same value in every arrangement, odd ones included.
TEST(SvgHeaderTest, FindsWhatTheAttributePatternFinds) {
  const char* tags[] = {
      R"( width="1")", R"( width ="2" width="3")", " width\t=\n\"4\"", R"(width="5")",      R"( xwidth="6")",
      R"( width="7)",  R"( width=8 width="9")",    R"( width"10")",    R"( width= = "11")", R"( a=" width="12"")",
      R"( width="")",  " \vwidth=\f\"13\"",
  };
  const std::regex pattern("\\swidth\\s*=\\s*\"([^\"]*)\"");
  for (const char* tag : tags) {
    std::smatch m;
    const std::string text = std::string("<svg") + tag + " height=\"5\">";
    // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
    const std::string attributes = std::string(" ").append(text, 4, text.size() - 5);
    const bool expected = std::regex_search(attributes, m, pattern);
    Vec2 size, pivot;
    std::string error;
    const bool read = engine::ReadSvgHeader(text, size, pivot, error);
    if (!expected) {
      EXPECT_FALSE(read) << tag;
      continue;
    }
    const std::string value = m[1].str();
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || *end || number <= 0) continue;  // refused for its value: same either way
    ASSERT_TRUE(read) << tag << ": " << error;
    EXPECT_EQ(size.x, number) << tag;
  }
}

}  // namespace
