// The desktop renderer leaves out what an opaque item over the whole screen hides (the loading screen
// over the restaurant), and the picture stays the same pixel for pixel; anything that lets a pixel
// of what is under show (a gap, a fade, a clip, a turn, a see-through edge) draws it all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlSpriteCache.h"
#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"
#include "tests/engine/store/TempDir.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::sdl::RasterOpacity;
using engine::sdl::SdlSpriteCache;

constexpr int kWidth = 270;  // a quarter of the loading background's 1080 x 1920
constexpr int kHeight = 480;

DrawItem Quad(float x, float y, float w, float h, Color color) {
  DrawItem q;
  q.rect = {x, y, w, h};
  q.color = color;
  return q;
}

class SdlRendererCoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::sdl::DesktopHostOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.audio = false;
    options.vsync = false;
    host_ = std::make_unique<engine::sdl::DesktopHost>(options);
    std::string error;
    ASSERT_TRUE(host_->Init(error)) << error;
    ASSERT_TRUE(Load(background_, "content/sprites/ui/loading_background.svg"));
    ASSERT_TRUE(Load(hand_, "content/sprites/fx/hint_hand.svg"));
    // Opaque but for its bottom row, which the picture covers only partly at any size. In a folder
    // of its own: the tests run in parallel processes, and the sprite is read again when drawn.
    const std::string soft = (dir_ / "soft_edge.svg").string();
    std::ofstream(soft) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90px\" height=\"160px\" "
                           "viewBox=\"0 0 90 160\"><rect x=\"0\" y=\"0\" width=\"90\" height=\"159.8\" "
                           "fill=\"#c84\"/></svg>";
    ASSERT_TRUE(Load(softEdge_, soft));
  }

  // (The tests run in the source folder.)
  static bool Load(engine::Sprite& sprite, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::Vec2 size, pivot;
    std::string error;
    const bool ok = engine::ReadSvgHeader(text.str(), size, pivot, error);
    EXPECT_TRUE(ok) << path << ": " << error;
    sprite.SetPath(path);
    sprite.SetPixelSize(size);
    return ok;
  }

  // What lies under the cover: plain quads, a sprite, a text.
  std::vector<DrawItem> Under() const {
    std::vector<DrawItem> items{Quad(0, 0, kWidth, kHeight, {0.1f, 0.5f, 0.2f, 1.0f}),
                                Quad(10, 20, 120, 80, {0.9f, 0.2f, 0.1f, 0.7f})};
    items.push_back(Picture(background_, -20, 100, 200, 355));
    items.push_back(Picture(hand_, 150, 50, 120, 150));
    // Clipped (a scroll view), along the top edge.
    DrawItem clipped = Quad(0, kHeight - 12, kWidth, 12, {0.9f, 0.9f, 0.1f, 1.0f});
    clipped.clipped = true;
    clipped.clipRect = {40, kHeight - 20, 100, 20};
    items.push_back(clipped);
    DrawItem text = Quad(20, 300, 200, 40, Color::White());
    text.kind = engine::DrawKind::Text;
    text.text = "Under";
    text.fontSize = 30.0f;
    items.push_back(text);
    return items;
  }

  // The frame as the renderer draws it, and the same frame with everything under `cover` sent to SDL
  // before the cover is seen (a mid-frame read flushes). Returns the number of items left out.
  int Compare(const DrawItem& cover) {
    engine::sdl::SdlRenderer& r = host_->Renderer();
    const DrawItem top = Quad(100, 200, 30, 30, {0.2f, 0.3f, 1.0f, 1.0f});
    std::vector<uint32_t> reference, culled;
    int w = 0, h = 0;
    r.BeginFrame(Color::Black());
    for (const DrawItem& item : Under()) r.Draw(item);
    EXPECT_TRUE(r.ReadPixels(reference, w, h));
    r.Draw(cover);
    r.Draw(top);
    EXPECT_TRUE(r.ReadPixels(reference, w, h));
    r.EndFrame();

    r.BeginFrame(Color::Black());
    for (const DrawItem& item : Under()) r.Draw(item);
    r.Draw(cover);
    r.Draw(top);
    EXPECT_TRUE(r.ReadPixels(culled, w, h));
    r.EndFrame();
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    size_t differ = 0;
    for (size_t i = 0; i < reference.size() && i < culled.size(); ++i) differ += reference[i] != culled[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << "pixels that differ from the frame drawn whole";
    EXPECT_EQ(reference.size(), culled.size());
    return r.LastFrameHidden();
  }

  DrawItem Picture(const engine::Sprite& sprite, float x, float y, float w, float h) const {
    DrawItem b = Quad(x, y, w, h, Color::White());
    b.sprite = &sprite;
    return b;
  }

  store_test::TempDir dir_;  // outlives the host, whose sprite cache reads from it
  std::unique_ptr<engine::sdl::DesktopHost> host_;
  engine::Sprite background_;
  engine::Sprite hand_;
  engine::Sprite softEdge_;
};

TEST_F(SdlRendererCoverTest, AnOpaqueItemOverTheWholeScreenHidesWhatIsUnderIt) {
  // What lies under it is left out: three quads, two sprites and a text (one fan without an outline).
  const int under = 6;
  EXPECT_EQ(Compare(Quad(0, 0, kWidth, kHeight, {1.0f, 0.8f, 0.6f, 1.0f})), under) << "a plain quad, the screen's size";
  EXPECT_EQ(Compare(Quad(-50, -50, kWidth + 100, kHeight + 100, {1.0f, 0.8f, 0.6f, 1.0f})), under) << "larger";
  DrawItem turned = Quad(-400, -400, kWidth + 800, kHeight + 800, {1.0f, 0.8f, 0.6f, 1.0f});
  turned.rotation = 45.0f;
  EXPECT_EQ(Compare(turned), under) << "turned, still over every corner";
  EXPECT_EQ(Compare(Picture(background_, 0, 0, kWidth, kHeight)), under)
      << "the loading background at a whole raster size";
  EXPECT_EQ(Compare(Picture(background_, -30, -40, kWidth + 60, kHeight + 80)), under)
      << "the loading background larger than the screen (its soft edges off it)";
  DrawItem flipped = Picture(background_, -30, -40, kWidth + 60, kHeight + 80);
  flipped.flipX = flipped.flipY = true;
  EXPECT_EQ(Compare(flipped), under) << "flipped";
  // Exactly the screen's height and wider than it, as on a phone taller than 9:16: rasters of a size
  // rounded up to whole pixels, whose soft rows are on the screen; what is under shows in those rows.
  for (const float width : {284.0f, 300.0f, 310.0f, 337.5f}) {
    DrawItem tall = Picture(background_, (kWidth - width) / 2, 0, width, kHeight);
    EXPECT_EQ(Compare(tall), under) << "the loading background " << width << " wide";
    tall.flipY = true;
    EXPECT_EQ(Compare(tall), under) << "the loading background " << width << " wide, flipped";
  }
  // A soft edge that shows: the bottom row partly see-through, on the screen's bottom or top row.
  DrawItem soft = Picture(softEdge_, 0, 0, kWidth, kHeight);
  EXPECT_EQ(Compare(soft), under) << "a soft bottom row";
  soft.flipY = true;
  EXPECT_EQ(Compare(soft), under) << "a soft bottom row, flipped to the top";
}

TEST_F(SdlRendererCoverTest, AnythingThatLetsAPixelShowThroughDrawsEverything) {
  struct Case {
    const char* name;
    DrawItem cover;
  };
  std::vector<Case> cases{
      {"a pixel short of the right edge", Quad(0, 0, kWidth - 1, kHeight, Color::White())},
      {"a pixel short of the top", Quad(0, 0, kWidth, kHeight - 1, Color::White())},
      {"not quite opaque", Quad(0, 0, kWidth, kHeight, {1.0f, 1.0f, 1.0f, 0.99f})},
  };
  DrawItem clipped = Quad(0, 0, kWidth, kHeight, Color::White());
  clipped.clipped = true;
  clipped.clipRect = {0, 0, kWidth, kHeight};
  cases.push_back({"clipped", clipped});
  DrawItem turned = Quad(0, 0, kWidth, kHeight, Color::White());
  turned.rotation = 1.0f;
  cases.push_back({"turned a degree", turned});
  DrawItem filled = Quad(0, 0, kWidth, kHeight, Color::White());
  filled.fillMethod = engine::FillMethod::Radial360;
  filled.fillAmount = 0.99f;
  cases.push_back({"a radial fill short of whole", filled});
  cases.push_back({"a sprite with see-through pixels", Picture(hand_, -10, -10, kWidth + 20, kHeight + 20)});
  for (const Case& c : cases) EXPECT_EQ(Compare(c.cover), 0) << c.name;
}

TEST(SdlSpriteCacheTest, AScanFindsTheOpaqueInsideAndTheSoftEdges) {
  struct Case {
    const char* name;
    int x, y;  // the pixel made see-through (-1: none)
    Uint8 alpha;
    bool opaque;
    uint8_t softEdges;
  };
  const Case cases[] = {
      {"all opaque", -1, -1, 255, true, 0},
      {"the right column partly covered", 7, 3, 128, true, RasterOpacity::kRight},
      {"the bottom row, one alpha short", 2, 5, 254, true, RasterOpacity::kBottom},
      {"the top-left corner", 0, 0, 0, true, RasterOpacity::kLeft | RasterOpacity::kTop},
      {"one pixel inside, one alpha short", 6, 4, 254, false, 0},
      {"the last pixel inside", 6, 4, 0, false, 0},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    if (c.x >= 0) {
      const SDL_Rect one{c.x, c.y, 1, 1};
      SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 10, 20, 30, c.alpha));
    }
    const RasterOpacity o = SdlSpriteCache::Scan(s);
    EXPECT_EQ(o.opaque, c.opaque) << c.name;
    EXPECT_EQ(o.softEdges, c.softEdges) << c.name;
    SDL_FreeSurface(s);
  }
  SDL_Surface* noAlpha = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  EXPECT_TRUE(SdlSpriteCache::Scan(noAlpha).opaque) << "a surface without alpha";
  SDL_FreeSurface(noAlpha);
  SDL_Surface* tiny = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(tiny, nullptr, SDL_MapRGBA(tiny->format, 0, 0, 0, 255));
  EXPECT_FALSE(SdlSpriteCache::Scan(tiny).opaque) << "nothing inside its edges";
  SDL_FreeSurface(tiny);
}

}  // namespace
