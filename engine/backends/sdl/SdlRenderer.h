#pragma once
// The desktop Renderer: draws DrawItems with SDL's renderer. Every item is textured geometry
// (SDL_RenderGeometry), so rotation, flips and the three fill methods share one path. Sprites and
// texts come from the texture caches; together they stay under the byte budgets (the game must stay
// under 200 MB resident, and with a software renderer textures live in main memory). The budgets are
// a little over what the busiest frames draw with (the start, with the loading screen and the opening
// popup over the restaurant: about 25 MB of sprites and 4 MB of text), so a frame never waits on a
// raster it drew the frame before; what a closed popup leaves is evicted as others need the room.
//
// A frame's items are kept as triangle fans and sent to SDL at EndFrame (or ReadPixels), from the
// last item that hides the whole screen on: a plain quad or a sprite whose every sampled pixel is
// opaque, unclipped, at full alpha, covering every pixel (the loading screen over the restaurant).
// What lies under it would be overwritten pixel for pixel, so the picture is the same without it.
// When a sprite's soft edge (partly covered pixels) lies on the screen, what is under it is drawn
// only in the strips along the screen's edges that it does not hide.
//
// A capture requested with RequestCapture is taken in the next EndFrame, from the back buffer,
// before it is presented.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlSpriteCache.h"
#include "engine/backends/sdl/SdlTextCache.h"
#include "engine/render/FillShape.h"
#include "engine/render/Renderer.h"

namespace engine::sdl {

class SdlWindow;

class SdlRenderer : public Renderer {
 public:
  struct Budgets {
    size_t spriteBytes = size_t{32} << 20;
    size_t textBytes = size_t{8} << 20;
  };

  SdlRenderer(SdlWindow& window, Budgets budgets);
  // Opens the font; false with a message when it is missing.
  bool Open(std::string& error);

  void BeginFrame(Color clear) override;
  void Draw(const DrawItem& item) override;
  void EndFrame() override;
  Vec2 MeasureText(std::string_view text, float pxSize, bool bold = true, float wrapWidth = 0.0f) override;

  void RequestCapture(std::string pngPath);
  // The back buffer as it is now (call after drawing, before EndFrame): ARGB pixels, rows top to bottom.
  bool ReadPixels(std::vector<uint32_t>& argb, int& width, int& height);
  // Items of the last frame sent to SDL whole, and those under a cover (drawn at most in its strips).
  int LastFrameDrawn() const { return lastDrawn_; }
  int LastFrameHidden() const { return lastHidden_; }
  // True when the fan (`count` points, screen px with y down, convex) holds every pixel of a
  // `width` x `height` output.
  static bool Covers(const SDL_Vertex* points, int count, int width, int height);
  // Result of the last capture: true when the PNG was written; otherwise the reason.
  bool LastCaptureOk() const { return captureOk_; }
  const std::string& LastCaptureError() const { return captureError_; }

  const SdlSpriteCache& Sprites() const { return sprites_; }
  const SdlTextCache& Texts() const { return texts_; }

 private:
  // One triangle fan of the frame, as SDL will get it.
  struct Command {
    SDL_Texture* texture = nullptr;
    bool clipped = false;
    SDL_Rect clip{};
    int count = 0;
    // The pixels (y down) it hides whatever is under them: the whole screen, or, drawn unturned,
    // all but thin strips at the screen's edges (a raster's soft edge on the screen); else empty.
    SDL_Rect hides{};
    std::array<SDL_Vertex, 8> points;
  };

  void ApplyClip(const DrawItem& item);
  // Where a texture is opaque when drawn: inside these margins (unit square coordinates, y up) from
  // each edge of the square; not at all when `opaque` is false. A plain quad is opaque to its edges.
  struct Opacity {
    bool opaque = false;
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  // Draws `polygon` (unit square coordinates) of `texture` (nullptr: plain colour) mapped onto `rect`
  // (screen px, y up), turned by `degrees` about `pivot` (screen px).
  void DrawPolygon(SDL_Texture* texture, Opacity opacity, const Rect& rect, Vec2 pivot, float degrees, Color color,
                   const FillPolygon& polygon, bool flipX, bool flipY);
  void DrawText(const DrawItem& item);
  // The opaque part of a sprite's raster as drawn, flips applied.
  static Opacity Margins(const SpriteTexture& sprite, bool flipX, bool flipY);
  // Sends the kept commands to SDL (the clear first, once a frame).
  void Flush();
  void Capture();

  SdlWindow& window_;
  SDL_Renderer* renderer_;
  SdlSpriteCache sprites_;
  SdlTextCache texts_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  bool clipOn_ = false;
  Rect clip_;
  SDL_Rect clipPx_{};
  SDL_Color clear_{0, 0, 0, 255};
  bool clearPending_ = false;
  std::vector<Command> commands_;
  int drawn_ = 0;
  int hidden_ = 0;
  int lastDrawn_ = 0;
  int lastHidden_ = 0;
  std::string capturePath_;
  bool captureOk_ = false;
  std::string captureError_;
};

}  // namespace engine::sdl
