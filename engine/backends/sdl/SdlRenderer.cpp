/*
 * Draws sprites, plain rectangles and text as tinted polygons through one routine, DrawPolygon.
 * BeginFrame fixes the output size for the frame, and that height converts the engine's y-up
 * coordinates to SDL's y-down ones in clipping and drawing alike. Draw sets the clip, then either
 * builds a fill polygon or hands text to DrawText, which draws one or two whole textures. EndFrame
 * takes a pending capture and presents.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine::sdl {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Clamping first keeps the cast within 0..255; 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

// The window must already have been created, because its renderer pointer is copied here and into
// both caches. It must also outlive this object, whose text cache destroys textures of that
// renderer.
SdlRenderer::SdlRenderer(SdlWindow& window, Budgets budgets)
    : window_(window),
      renderer_(window.Renderer()),
      sprites_(window.Renderer(), budgets.spriteBytes),
      texts_(window.Renderer(), budgets.textBytes) {}

bool SdlRenderer::Open(std::string& error) { return texts_.Open(error); }

void SdlRenderer::BeginFrame(Color clear) {
  sprites_.BeginFrame();
  texts_.BeginFrame();
  window_.DrawableSize(outputWidth_, outputHeight_);
  // The clip left by the last frame is dropped in SDL and in clipOn_ together; ApplyClip relies on
  // the two agreeing.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::ApplyClip(const DrawItem& item) {
  // Skips the SDL call when nothing changes: the rectangle matters only while clipping is on.
  if (item.clipped == clipOn_ && (!clipOn_ || item.clipRect == clip_)) return;
  clipOn_ = item.clipped;
  clip_ = item.clipRect;
  if (!clipOn_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges round outwards so that partly covered pixels stay visible. With an output height of
  // 1000, a clip at y 100.5 and 200 high gives top 699 (from 699.5) and bottom 900 (from 899.5).
  const int x0 = static_cast<int>(std::floor(clip_.x));
  const int x1 = static_cast<int>(std::ceil(clip_.x + clip_.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(outputHeight_) - (clip_.y + clip_.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(outputHeight_) - clip_.y));
  const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawPolygon(SDL_Texture* texture, const Rect& rect, Vec2 pivot, float degrees, Color color,
                              const FillPolygon& polygon, bool flipX, bool flipY) {
  if (polygon.count < 3) return;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const float h = static_cast<float>(outputHeight_);
  const SDL_Color tint = ToSdl(color);
  // Room for eight points, which fan into six triangles, hence the 18 indices below; a FillPolygon
  // must not have more.
  std::array<SDL_Vertex, 8> vertices;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 uv = polygon.points[static_cast<size_t>(i)];
    // The offset from the pivot is rotated while y still points up, so positive degrees turn
    // counter-clockwise on screen. The change to y-down comes last, in v.position.
    const float dx = rect.x + uv.x * rect.width - pivot.x;
    const float dy = rect.y + uv.y * rect.height - pivot.y;
    SDL_Vertex& v = vertices[static_cast<size_t>(i)];
    v.position = {pivot.x + dx * c - dy * s, h - (pivot.y + dx * s + dy * c)};
    v.color = tint;
    // Texture rows run downwards, so the unflipped case is the one that inverts y. Flips touch
    // only the texture coordinates, so a partial fill keeps its place on screen while the image in
    // it is mirrored.
    v.tex_coord = {flipX ? 1.0f - uv.x : uv.x, flipY ? uv.y : 1.0f - uv.y};
  }
  std::array<int, 18> indices;
  int n = 0;
  // A fan around point 0: five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < polygon.count; ++i) {
    indices[static_cast<size_t>(n++)] = 0;
    indices[static_cast<size_t>(n++)] = i;
    indices[static_cast<size_t>(n++)] = i + 1;
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), polygon.count, indices.data(), n);
}

void SdlRenderer::Draw(const DrawItem& item) {
  if (item.color.a <= 0.0f || item.rect.width < 0.0f || item.rect.height < 0.0f) return;
  ApplyClip(item);
  if (item.kind == DrawKind::Text) {
    DrawText(item);
    return;
  }
  // Tested only after the text branch, because a label takes its size from its raster and may sit
  // in a rect of zero size.
  if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
  SDL_Texture* texture = nullptr;
  if (item.sprite) {
    texture = sprites_.Get(*item.sprite, {item.rect.width, item.rect.height});
    // Going on with a null texture would paint a solid rectangle in place of the missing sprite.
    if (!texture) return;
  }
  // The item's pivot is a fraction of its rect: x 100, width 200 and pivot 0.5 give 200.
  const Vec2 pivot{item.rect.x + item.pivot.x * item.rect.width, item.rect.y + item.pivot.y * item.rect.height};
  DrawPolygon(texture, item.rect, pivot, item.rotation, item.color, FillShape::Build(item.fillMethod, item.fillAmount),
              item.flipX, item.flipY);
}

void SdlRenderer::DrawText(const DrawItem& item) {
  if (item.fontSize <= 0.0f || item.text.empty()) return;
  // Rendered at a whole pixel size, drawn at the exact one.
  const int px = std::max(1, static_cast<int>(std::lround(item.fontSize)));
  // k scales raster pixels to screen pixels, so lengths passed to the cache are divided by it.
  // Font size 20.4 gives px 20 and k 1.02; a wrap width of 300 then becomes 294.
  const float k = item.fontSize / static_cast<float>(px);
  const int outline = static_cast<int>(std::lround(item.outlineWidth / k));
  const int wrap = item.wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(item.wrapWidth / k))) : 0;
  const int align = item.align == TextAlign::Left ? 0 : item.align == TextAlign::Right ? 2 : 1;
  const TextRaster* raster = texts_.Get(item.text, px, item.bold, outline, wrap, align);
  if (!raster) return;
  const Vec2 block{static_cast<float>(raster->width) * k, static_cast<float>(raster->height) * k};
  const Vec2 origin = TextLayout::Origin(item, block);
  // The pivot comes from the item's rect and not from the text block, so a rotated label turns
  // with its box.
  const Vec2 pivot{item.rect.x + item.pivot.x * item.rect.width, item.rect.y + item.pivot.y * item.rect.height};
  const FillPolygon whole = FillShape::Build(FillMethod::None, 1.0f);
  if (raster->outline) {
    DrawPolygon(raster->outline, {origin.x, origin.y, block.x, block.y}, pivot, item.rotation, item.outlineColor, whole,
                false, false);
  }
  // The outline raster is larger than the fill on every side, so the fill moves in by the
  // outline's width to sit centred on it: 2 px at k 1.02 is 2.04.
  const float inset = static_cast<float>(raster->outlinePx) * k;
  const Rect fill{origin.x + inset, origin.y + inset, static_cast<float>(raster->fillWidth) * k,
                  static_cast<float>(raster->fillHeight) * k};
  DrawPolygon(raster->fill, fill, pivot, item.rotation, item.color, whole, false, false);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float pxSize, bool bold, float wrapWidth) {
  if (pxSize <= 0.0f || text.empty()) return {};
  const int px = std::max(1, static_cast<int>(std::lround(pxSize)));
  const float k = pxSize / static_cast<float>(px);
  const int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth / k))) : 0;
  // Measures by rendering into the same cache that drawing uses. The outline is passed as 0, so
  // the result leaves out any outline the label will be drawn with.
  const TextRaster* raster = texts_.Get(text, px, bold, 0, wrap, 1);
  if (!raster) return TextLayout::Estimate(text, pxSize, wrapWidth);
  return {static_cast<float>(raster->width) * k, static_cast<float>(raster->height) * k};
}

void SdlRenderer::RequestCapture(std::string pngPath) { capturePath_ = std::move(pngPath); }

bool SdlRenderer::ReadPixels(std::vector<uint32_t>& argb, int& width, int& height) const {
  width = outputWidth_;
  height = outputHeight_;
  // Uses the size stored by BeginFrame; before the first frame the width is 0 and the result is
  // false.
  argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return width > 0 && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
}

void SdlRenderer::Capture() {
  // The request is taken before any work, so a failed capture is not repeated in the next frame.
  // The clear is needed because a moved-from string need not be empty.
  const std::string path = std::move(capturePath_);
  capturePath_.clear();
  captureOk_ = false;
  captureError_.clear();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
  // The null test must come first, since the read uses the surface's pixels and pitch.
  if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    captureError_ = std::string("cannot read the frame: ") + SDL_GetError();
  } else if (IMG_SavePNG(shot, path.c_str()) != 0) {
    captureError_ = path + ": cannot be written: " + IMG_GetError();
  } else {
    captureOk_ = true;
  }
  if (shot) SDL_FreeSurface(shot);
  if (captureOk_)
    LogInfo("screenshot saved to " + path);
  else
    LogError("screenshot: " + captureError_);
}

void SdlRenderer::EndFrame() {
  if (!capturePath_.empty()) Capture();
  SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
