/*
 * Draws small hand-built scenes with the SDL renderer and compares the pixels that come back with
 * what each fill, rotation, clip, text or sprite setting must give. A block builds its DrawItems,
 * has Checker draw them as one whole frame, then probes the returned copy of the pixels and hands
 * the verdict to Expect. A failed check is printed and counted but does not stop the run; the
 * blocks share only the renderer and that count. Single probe points lie about 10 px or more from
 * an expected edge, so smoothing there cannot tip a result.
 */
#include "tools/renderdemo/PixelCheck.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace renderdemo {
namespace {

using engine::DrawItem;
using engine::FillMethod;

struct Frame {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  // Screen px with y up, as DrawItems are given.
  uint32_t At(int x, int y) const {
    // Rows are stored from the top, so y is turned over: in a frame of 540 x 960, At(10, 0) reads
    // index 959 * 540 + 10. x must be in 0 to w - 1 and y in 0 to h - 1.
    return px[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  // The mask drops the top byte. The frame is cleared to black, so one nonzero colour channel is
  // enough to show that something was drawn here.
  bool Lit(int x, int y) const { return (At(x, y) & 0x00FFFFFFu) != 0; }
};

class Checker {
 public:
  explicit Checker(engine::sdl::SdlRenderer& r) : r_(r) {}

  Frame Draw(const std::vector<DrawItem>& items) {
    r_.BeginFrame(engine::Color::Black());
    for (const DrawItem& i : items) r_.Draw(i);
    Frame f;
    // The pixels are read before EndFrame, while the back buffer still holds what was just drawn.
    if (!r_.ReadPixels(f.px, f.w, f.h)) Fail("reading the back buffer");
    r_.EndFrame();
    return f;
  }
  void Expect(bool ok, const char* what) {
    if (!ok) Fail(what);
  }
  void Fail(const char* what) {
    std::printf("pixel check failed: %s\n", what);
    ++failures_;
  }
  int Failures() const { return failures_; }

 private:
  engine::sdl::SdlRenderer& r_;
  int failures_ = 0;
};

// x and y are the lower-left corner. No sprite or colour is set, so the checks rely on the default
// colour showing up on black.
DrawItem Quad(float x, float y, float w, float h) {
  DrawItem q;
  q.rect = {x, y, w, h};
  return q;
}

}  // namespace

int RunPixelChecks(engine::sdl::SdlRenderer& renderer, const std::string& spritePath) {
  Checker c(renderer);
  const int W = engine::Screen::Width(), H = engine::Screen::Height();
  // The text block scans x and y up to 399, which a smaller window could not supply. Refusing to
  // run counts as one failure.
  if (W < 400 || H < 400) {
    std::printf("pixel check needs a window of at least 400 x 400 px, got %d x %d\n", W, H);
    return 1;
  }

  {  // Radial fill, a quarter: clockwise from the top, so only the top-right quadrant is drawn.
    DrawItem q = Quad(100, 100, 200, 200);
    q.fillMethod = FillMethod::Radial360;
    // A quarter is 90 degrees from the top about the centre (200, 200). The lit probe lies at 45
    // degrees, the dark ones at 315, 225 and 135.
    q.fillAmount = 0.25f;
    const Frame f = c.Draw({q});
    c.Expect(f.Lit(250, 250), "radial 0.25 draws the top-right quadrant");
    c.Expect(!f.Lit(150, 250) && !f.Lit(150, 150) && !f.Lit(250, 150), "radial 0.25 leaves the other quadrants");
  }
  {  // Radial 0.6 reaches past the bottom into the lower-left, not the upper-left.
    DrawItem q = Quad(100, 100, 200, 200);
    q.fillMethod = FillMethod::Radial360;
    // 0.6 * 360 = 216 degrees, 36 past the bottom. (190, 110) lies at about 186 degrees and is
    // lit; (110, 190) lies at about 264 and stays dark.
    q.fillAmount = 0.6f;
    const Frame f = c.Draw({q});
    c.Expect(f.Lit(250, 150) && f.Lit(190, 110), "radial 0.6 covers the right half and a slice past the bottom");
    c.Expect(!f.Lit(150, 250) && !f.Lit(110, 190), "radial 0.6 leaves the upper left");
  }
  {  // Horizontal from the left, vertical from the bottom.
    DrawItem h = Quad(100, 100, 200, 100);
    h.fillMethod = FillMethod::Horizontal;
    h.fillAmount = 0.5f;
    // Lies above the first quad without touching it, so one frame serves both. Its fill should end
    // at 250 + 0.3 * 100 = 280, between the probes at 270 and 290.
    DrawItem v = Quad(100, 250, 100, 100);
    v.fillMethod = FillMethod::Vertical;
    v.fillAmount = 0.3f;
    const Frame f = c.Draw({h, v});
    c.Expect(f.Lit(190, 150) && !f.Lit(210, 150), "horizontal 0.5 ends in the middle");
    c.Expect(f.Lit(150, 270) && !f.Lit(150, 290), "vertical 0.3 rises to 30 %");
  }
  {  // A bar turned a quarter counter-clockwise about its left end stands up from there.
    DrawItem q = Quad(200, 200, 150, 20);
    // The pivot is a fraction of the rectangle, here the point (200, 210). After the turn the bar
    // covers y 210 to 360; turned the other way it would hang below 210 and miss the lit probe.
    q.pivot = {0.0f, 0.5f};
    q.rotation = 90.0f;
    const Frame f = c.Draw({q});
    c.Expect(f.Lit(200, 330) && !f.Lit(330, 210), "rotation turns counter-clockwise about the pivot");
  }
  {  // The clip rectangle keeps only its part of an item.
    DrawItem q = Quad(100, 100, 200, 200);
    q.clipped = true;
    q.clipRect = {100, 200, 200, 100};
    const Frame f = c.Draw({q});
    c.Expect(f.Lit(200, 250) && !f.Lit(200, 150), "clipping keeps the upper half only");
    // The probe (120, 120) lies outside the earlier clip rectangle, so it is lit only if the clip
    // does not carry over to this item.
    DrawItem after = Quad(100, 100, 50, 50);  // the next unclipped item is whole again
    const Frame g = c.Draw({q, after});
    c.Expect(g.Lit(120, 120), "an unclipped item after a clipped one is drawn whole");
  }
  {  // A centred text with an outline lands around its point, in both colours.
    DrawItem t;
    t.kind = engine::DrawKind::Text;
    t.text = "Snack";
    t.fontSize = 60;
    t.outlineWidth = 4;
    t.outlineColor = {0, 0, 1, 1};
    t.color = {1, 0, 0, 1};
    // With no width or height the rectangle is just a point, and the box tested below spreads
    // evenly around it.
    t.rect = {200, 200, 0, 0};
    const Frame f = c.Draw({t});
    int red = 0, blue = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        const uint32_t p = f.At(x, y);
        const bool inBox = x > 200 - 140 && x < 200 + 140 && y > 200 - 50 && y < 200 + 50;
        if (!inBox && (p & 0xFFFFFFu)) ++outside;
        // Red sits in bits 16 to 23 and blue in bits 0 to 7. Blended edge pixels that miss these
        // limits count for neither colour.
        if (((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 60) ++red;
        if ((p & 0xFF) > 200 && ((p >> 16) & 0xFF) < 60) ++blue;
      }
    c.Expect(red > 200 && blue > 200, "text shows its fill and its outline");
    c.Expect(outside == 0, "text stays around its anchor");
    const engine::Vec2 size = renderer.MeasureText("Snack", 60);
    c.Expect(size.x > 120 && size.x < 260 && size.y > 50 && size.y < 90, "measured text size is plausible");
  }
  {  // A sprite drawn a little smaller than before reuses its raster.
    std::ifstream in(spritePath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Sprite sprite;
    engine::Vec2 size, pivot;
    std::string error;
    if (!engine::ReadSvgHeader(ss.str(), size, pivot, error)) {
      c.Fail("reading the test sprite");
    } else {
      sprite.SetPath(spritePath);
      sprite.SetPixelSize(size);
      DrawItem s = Quad(50, 50, size.x, size.y);
      s.sprite = &sprite;
      // The counter is compared with its value before the two draws, as the renderer may have
      // rasterised earlier. One raster for the first draw and none for the second gives before +
      // 1.
      const uint64_t before = renderer.Sprites().Rasterisations();
      c.Draw({s});
      s.rect.width *= 0.95f, s.rect.height *= 0.95f;
      const Frame f = c.Draw({s});
      c.Expect(renderer.Sprites().Rasterisations() == before + 1, "a 5 % smaller draw reuses the raster");
      int lit = 0;
      // The scan stops at 400 for a large sprite, the size the window is known to have.
      for (int y = 50; y < 50 + static_cast<int>(size.y * 0.95f) && y < 400; ++y)
        for (int x = 50; x < 50 + static_cast<int>(size.x * 0.95f) && x < 400; ++x) lit += f.Lit(x, y) ? 1 : 0;
      c.Expect(lit > 0, "the sprite is drawn");
    }
  }
  std::printf("pixel checks: %d failed\n", c.Failures());
  return c.Failures();
}

}  // namespace renderdemo
