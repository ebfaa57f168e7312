#pragma once
// The desktop Renderer: draws DrawItems with SDL's renderer. Every item is textured geometry
// (SDL_RenderGeometry), so rotation, flips and the three fill methods share one path. Sprites and
// texts come from the texture caches; together they stay under the byte budgets (the game must stay
// under 200 MB resident, and with a software renderer textures live in main memory). The budgets are
// a little over what the busiest frames draw with (the start, with the loading screen and the opening
// popup over the restaurant: about 25 MB of sprites and 4 MB of text), so a frame never waits on a
// raster it drew the frame before; what a closed popup leaves is evicted as others need the room.
//
// A capture requested with RequestCapture is taken in the next EndFrame, from the back buffer,
// before it is presented.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlSpriteCache.h"
#include "engine/backends/sdl/SdlTextCache.h"
#include "engine/render/FillShape.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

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
  bool ReadPixels(std::vector<uint32_t>& argb, int& width, int& height) const;
  // Result of the last capture: true when the PNG was written; otherwise the reason.
  bool LastCaptureOk() const { return captureOk_; }
  const std::string& LastCaptureError() const { return captureError_; }

  const SdlSpriteCache& Sprites() const { return sprites_; }
  const SdlTextCache& Texts() const { return texts_; }

 private:
  void ApplyClip(const DrawItem& item);
  // Draws `polygon` (unit square coordinates) of `texture` (nullptr: plain colour) mapped onto `rect`
  // (screen px, y up), turned by `degrees` about `pivot` (screen px).
  void DrawPolygon(SDL_Texture* texture, const Rect& rect, Vec2 pivot, float degrees, Color color,
                   const FillPolygon& polygon, bool flipX, bool flipY);
  void DrawText(const DrawItem& item);
  void Capture();

  SdlWindow& window_;
  SDL_Renderer* renderer_;
  SdlSpriteCache sprites_;
  SdlTextCache texts_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  bool clipOn_ = false;
  Rect clip_;
  std::string capturePath_;
  bool captureOk_ = false;
  std::string captureError_;
};

}  // namespace engine::sdl
