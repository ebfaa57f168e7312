/*
 * Queues a frame's shapes as textured polygons and sends them to SDL late, so that an opaque shape
 * covering nearly the whole output can spare the drawing beneath it. BeginFrame resets the queue,
 * Draw turns each item into one or two commands through ApplyClip and DrawPolygon, and EndFrame
 * flushes, captures if asked, and presents. Commands hold plain texture pointers, so a texture has
 * to stay alive until the Flush that draws it. Item coordinates have y up and SDL's have y down;
 * the flip happens while commands are built.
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

// Rounds to the nearest step after clamping, so 0.5 gives 127.5 and then 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

SdlRenderer::Opacity SdlRenderer::Margins(const SpriteTexture& sprite, bool flipX, bool flipY) {
  // Two soft margins of 2 px would use up a 4 px sprite completely; at 5 px a strip of 1 px is
  // left.
  if (!sprite.opacity.opaque || sprite.width < 5 || sprite.height < 5) return {};
  // Linear filtering blends a sample with its neighbours up to a pixel away, so a soft edge (partly
  // covered pixels) keeps samples within two pixels of it out of the opaque part.
  const auto margin = [&](RasterOpacity::Edge edge, int size) {
    // The margin is a fraction of the sprite's size, so it scales with the drawn rectangle: 2 px
    // of 100 is 0.02.
    return (sprite.opacity.softEdges & edge) ? 2.0f / static_cast<float>(size) : 0.0f;
  };
  const float l = margin(RasterOpacity::kLeft, sprite.width), r = margin(RasterOpacity::kRight, sprite.width);
  // The raster's top row is the top of the square (y up) unless flipped vertically.
  const float t = margin(RasterOpacity::kTop, sprite.height), b = margin(RasterOpacity::kBottom, sprite.height);
  // A flip mirrors the picture inside its square, so the margins on that axis change sides.
  return {true, flipX ? r : l, flipX ? l : r, flipY ? t : b, flipY ? b : t};
}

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
  // Matches the empty clip state of a new frame, so the first clipped item computes its pixel
  // rectangle again even if its clip equals the last frame's.
  clipOn_ = false;
  clear_ = {Channel(clear.r), Channel(clear.g), Channel(clear.b), 255};
  // The clear waits for the first Flush of the frame, which then drops this flag so that a second
  // Flush draws on top instead of wiping the picture.
  clearPending_ = true;
  commands_.clear();
  drawn_ = hidden_ = 0;
}

void SdlRenderer::ApplyClip(const DrawItem& item) {
  // Between two unclipped items the rectangles don't matter; between two clipped ones the pixel
  // rectangle is kept while the clip is the same.
  if (item.clipped == clipOn_ && (!clipOn_ || item.clipRect == clip_)) return;
  clipOn_ = item.clipped;
  clip_ = item.clipRect;
  if (!clipOn_) return;
  // Edges round outwards, so partly covered pixels stay visible. The y axis flips: at an output
  // height of 1000, a clip at y 100 with height 200 spans rows 700 to 900.
  const int x0 = static_cast<int>(std::floor(clip_.x));
  const int x1 = static_cast<int>(std::ceil(clip_.x + clip_.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(outputHeight_) - (clip_.y + clip_.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(outputHeight_) - clip_.y));
  clipPx_ = {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// Tells whether a polygon contains the whole output rectangle. Testing the four corners is enough
// because a convex shape that holds them holds everything between them; the test against each edge
// relies on the points forming a convex polygon, in either winding.
bool SdlRenderer::Covers(const SDL_Vertex* points, int count, int width, int height) {
  if (count < 3 || width <= 0 || height <= 0) return false;
  // Twice the signed area gives the winding; every corner of the output must lie on the inner side
  // of (or on) every edge.
  double area = 0.0;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint a = points[i].position, b = points[(i + 1) % count].position;
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  if (area == 0.0) return false;
  const double corners[4][2] = {{0.0, 0.0},
                                {static_cast<double>(width), 0.0},
                                {0.0, static_cast<double>(height)},
                                {static_cast<double>(width), static_cast<double>(height)}};
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint a = points[i].position, b = points[(i + 1) % count].position;
    for (const auto& p : corners) {
      const double cross =
          (static_cast<double>(b.x) - a.x) * (p[1] - a.y) - (static_cast<double>(b.y) - a.y) * (p[0] - a.x);
      // A cross product of 0 means the corner lies on the edge and still counts, so a quad that
      // exactly fits the output covers it.
      if (area > 0.0 ? cross < 0.0 : cross > 0.0) return false;
    }
  }
  return true;
}

// Queues one polygon, given as points of the unit square placed in rect and turned about pivot,
// and then works out which pixels it is sure to hide. The early returns after the points are
// filled in leave the command queued and merely skip setting hides, which costs some drawing but
// not correctness.
void SdlRenderer::DrawPolygon(SDL_Texture* texture, Opacity opacity, const Rect& rect, Vec2 pivot, float degrees,
                              Color color, const FillPolygon& polygon, bool flipX, bool flipY) {
  if (polygon.count < 3) return;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const float h = static_cast<float>(outputHeight_);
  const SDL_Color tint = ToSdl(color);
  // Screen px (y down) of a point of the unit square.
  const auto place = [&](Vec2 uv) {
    const float dx = rect.x + uv.x * rect.width - pivot.x;
    const float dy = rect.y + uv.y * rect.height - pivot.y;
    // The turn is done with y up and flipped afterwards, so positive angles go counterclockwise:
    // at 90 degrees a point 10 to the right of the pivot lands 10 above it.
    return SDL_FPoint{pivot.x + dx * c - dy * s, h - (pivot.y + dx * s + dy * c)};
  };
  Command& command = commands_.emplace_back();
  command.texture = texture;
  command.clipped = clipOn_;
  command.clip = clipPx_;
  command.count = polygon.count;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 uv = polygon.points[static_cast<size_t>(i)];
    SDL_Vertex& v = command.points[static_cast<size_t>(i)];
    v.position = place(uv);
    v.color = tint;
    // Texture rows run downwards while the unit square's y runs up, so the unflipped case is the
    // one that inverts: the top, y 1, samples row 0.
    v.tex_coord = {flipX ? 1.0f - uv.x : uv.x, flipY ? uv.y : 1.0f - uv.y};
  }
  // A see-through tint or a clip lets what is under show somewhere, and a polygon that misses part
  // of the output is not considered as a cover.
  if (!opacity.opaque || tint.a != 255 || clipOn_ ||
      !Covers(command.points.data(), command.count, outputWidth_, outputHeight_))
    return;
  // Every pixel is drawn; each must also sample the opaque inside: the polygon drawn into the inset
  // square covers the screen too.
  std::array<SDL_Vertex, 8> inside = command.points;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 uv = polygon.points[static_cast<size_t>(i)];
    // Squeezes the unit square between the margins: with 0.02 on the left and right, x 0 moves to
    // 0.02 and x 1 to 0.98.
    inside[static_cast<size_t>(i)].position = place({opacity.left + uv.x * (1.0f - opacity.left - opacity.right),
                                                     opacity.bottom + uv.y * (1.0f - opacity.bottom - opacity.top)});
  }
  if (Covers(inside.data(), polygon.count, outputWidth_, outputHeight_)) {
    command.hides = {0, 0, outputWidth_, outputHeight_};
    return;
  }
  if (degrees != 0.0f || polygon.count != 4) return;
  // Unturned, the inside is a rectangle: the pixels whose centres lie strictly in it (one on its
  // edge may be left to the neighbouring triangle's side by the rasteriser).
  float x0 = inside[0].position.x, x1 = x0, y0 = inside[0].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, inside[static_cast<size_t>(i)].position.x);
    x1 = std::max(x1, inside[static_cast<size_t>(i)].position.x);
    y0 = std::min(y0, inside[static_cast<size_t>(i)].position.y);
    y1 = std::max(y1, inside[static_cast<size_t>(i)].position.y);
  }
  // Pixel i has its centre at i + 0.5. An edge at 2.0 gives 2, while an edge at 2.5 runs through
  // the centre of pixel 2 and gives 3. The right and bottom bounds are exclusive: an edge at 10.0
  // gives 10, so pixel 9 is the last.
  const int left = std::max(0, static_cast<int>(std::floor(x0 - 0.5f)) + 1);
  const int right = std::min(outputWidth_, static_cast<int>(std::ceil(x1 - 0.5f)));
  const int top = std::max(0, static_cast<int>(std::floor(y0 - 0.5f)) + 1);
  const int bottom = std::min(outputHeight_, static_cast<int>(std::ceil(y1 - 0.5f)));
  // Only worth it when the strips left are thin: what is under is drawn once per strip.
  constexpr int kMaxStrip = 8;
  if (left > kMaxStrip || top > kMaxStrip || outputWidth_ - right > kMaxStrip || outputHeight_ - bottom > kMaxStrip)
    return;
  command.hides = {left, top, right - left, bottom - top};
}

// Sends the queue to SDL and empties it. Commands before the last cover are drawn just in the
// strips it leaves open; the cover and what follows it are drawn normally. The order of commands
// is kept within each area, so blending comes out the same.
void SdlRenderer::Flush() {
  if (clearPending_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    clearPending_ = false;
  }
  size_t first = 0;
  // Searches from the top down, since the last cover hides the most commands. With no cover, first
  // stays 0 and the whole queue is drawn.
  for (size_t i = commands_.size(); i-- > 0;)
    if (!SDL_RectEmpty(&commands_[i].hides)) {
      first = i;
      break;
    }
  bool clipped = false;
  SDL_Rect clip{};
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Sets SDL's clip when it differs from the one in force. With a strip given, the command's own
  // clip is cut down to it, and a command whose clip misses the strip is skipped.
  const auto send = [&](const Command& command, const SDL_Rect* within) {
    SDL_Rect wanted = command.clip;
    bool clip_on = command.clipped;
    if (within) {
      if (clip_on && !SDL_IntersectRect(&command.clip, within, &wanted)) return;
      if (!clip_on) wanted = *within;
      clip_on = true;
    }
    if (clip_on != clipped || (clipped && !SDL_RectEquals(&wanted, &clip))) {
      clipped = clip_on;
      clip = wanted;
      SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    // Commands hold up to 8 points, and a fan of 8 points has 6 triangles, so 18 indices suffice.
    // A quad gives 0 1 2 and 0 2 3.
    std::array<int, 18> indices;
    int n = 0;
    for (int k = 1; k + 1 < command.count; ++k) {
      indices[static_cast<size_t>(n++)] = 0;
      indices[static_cast<size_t>(n++)] = k;
      indices[static_cast<size_t>(n++)] = k + 1;
    }
    SDL_RenderGeometry(renderer_, command.texture, command.points.data(), command.count, indices.data(), n);
  };
  if (first > 0) {
    // What the cover leaves: strips along the top and bottom, then beside it, each drawn in order.
    const SDL_Rect& h = commands_[first].hides;
    // The strips don't overlap, so a translucent shape isn't blended twice. For a 100 x 200 output
    // and a cover at 2, 3 of size 96 x 195, they are 3 rows on top, 2 below, and 2 columns on each
    // side. A cover of the full output leaves all four empty.
    const SDL_Rect strips[4] = {{0, 0, outputWidth_, h.y},
                                {0, h.y + h.h, outputWidth_, outputHeight_ - (h.y + h.h)},
                                {0, h.y, h.x, h.h},
                                {h.x + h.w, h.y, outputWidth_ - (h.x + h.w), h.h}};
    for (const SDL_Rect& strip : strips)
      if (!SDL_RectEmpty(&strip))
        for (size_t i = 0; i < first; ++i) send(commands_[i], &strip);
  }
  for (size_t i = first; i < commands_.size(); ++i) send(commands_[i], nullptr);
  // Added up rather than assigned, because ReadPixels can flush in the middle of a frame. Commands
  // drawn in strips count as hidden.
  drawn_ += static_cast<int>(commands_.size() - first);
  hidden_ += static_cast<int>(first);
  commands_.clear();
}

void SdlRenderer::Draw(const DrawItem& item) {
  // A zero-sized rectangle passes here because text can still be drawn from one; other items are
  // turned away after the text branch.
  if (item.color.a <= 0.0f || item.rect.width < 0.0f || item.rect.height < 0.0f) return;
  ApplyClip(item);
  if (item.kind == DrawKind::Text) {
    DrawText(item);
    return;
  }
  if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
  SDL_Texture* texture = nullptr;
  Opacity opacity{true, {}};  // a plain quad: its colour, to the edges
  if (item.sprite) {
    const SpriteTexture sprite = sprites_.Get(*item.sprite, {item.rect.width, item.rect.height});
    if (!sprite.texture) return;
    texture = sprite.texture;
    opacity = Margins(sprite, item.flipX, item.flipY);
  }
  // The item's pivot is a fraction of its rectangle; DrawPolygon wants it as a position.
  const Vec2 pivot{item.rect.x + item.pivot.x * item.rect.width, item.rect.y + item.pivot.y * item.rect.height};
  DrawPolygon(texture, opacity, item.rect, pivot, item.rotation, item.color,
              FillShape::Build(item.fillMethod, item.fillAmount), item.flipX, item.flipY);
}

void SdlRenderer::DrawText(const DrawItem& item) {
  if (item.fontSize <= 0.0f || item.text.empty()) return;
  // Rendered at a whole pixel size, drawn at the exact one.
  const int px = std::max(1, static_cast<int>(std::lround(item.fontSize)));
  // Layout lengths are divided by k for the raster and its sizes multiplied back for drawing. A
  // font size of 20.4 is rendered at 20 with k 1.02, so a wrap width of 204 becomes 200.
  const float k = item.fontSize / static_cast<float>(px);
  const int outline = static_cast<int>(std::lround(item.outlineWidth / k));
  // Zero stands for no wrapping, so a tiny positive width is raised to 1 instead of rounding to 0.
  const int wrap = item.wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(item.wrapWidth / k))) : 0;
  const int align = item.align == TextAlign::Left ? 0 : item.align == TextAlign::Right ? 2 : 1;
  const TextRaster* raster = texts_.Get(item.text, px, item.bold, outline, wrap, align);
  if (!raster) return;
  const Vec2 block{static_cast<float>(raster->width) * k, static_cast<float>(raster->height) * k};
  const Vec2 origin = TextLayout::Origin(item, block);
  const Vec2 pivot{item.rect.x + item.pivot.x * item.rect.width, item.rect.y + item.pivot.y * item.rect.height};
  const FillPolygon whole = FillShape::Build(FillMethod::None, 1.0f);
  // The outline goes into the queue first so that the fill lands on top of it. Both turn about the
  // item's pivot, which keeps them aligned when rotated.
  if (raster->outline) {
    DrawPolygon(raster->outline, {}, {origin.x, origin.y, block.x, block.y}, pivot, item.rotation, item.outlineColor,
                whole, false, false);
  }
  // The fill raster lacks the outline's border, so it is moved in by that border's drawn width.
  const float inset = static_cast<float>(raster->outlinePx) * k;
  const Rect fill{origin.x + inset, origin.y + inset, static_cast<float>(raster->fillWidth) * k,
                  static_cast<float>(raster->fillHeight) * k};
  DrawPolygon(raster->fill, {}, fill, pivot, item.rotation, item.color, whole, false, false);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float pxSize, bool bold, float wrapWidth) {
  if (pxSize <= 0.0f || text.empty()) return {};
  const int px = std::max(1, static_cast<int>(std::lround(pxSize)));
  const float k = pxSize / static_cast<float>(px);
  const int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth / k))) : 0;
  // Uses the same rounding and scale as DrawText, so the measured size agrees with what is drawn
  // without an outline. If no raster can be had, an estimate takes its place.
  const TextRaster* raster = texts_.Get(text, px, bold, 0, wrap, 1);
  if (!raster) return TextLayout::Estimate(text, pxSize, wrapWidth);
  return {static_cast<float>(raster->width) * k, static_cast<float>(raster->height) * k};
}

void SdlRenderer::RequestCapture(std::string pngPath) { capturePath_ = std::move(pngPath); }

bool SdlRenderer::ReadPixels(std::vector<uint32_t>& argb, int& width, int& height) {
  // Queued commands aren't in SDL's target yet, so they must be sent before reading. Later draws
  // in the same frame still go on top.
  Flush();
  width = outputWidth_;
  height = outputHeight_;
  argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return width > 0 && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
}

void SdlRenderer::Capture() {
  const std::string path = std::move(capturePath_);
  // A moved-from string has no guaranteed content; clearing it makes sure EndFrame takes one
  // capture per request.
  capturePath_.clear();
  captureOk_ = false;
  captureError_.clear();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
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
  Flush();
  lastDrawn_ = drawn_;
  lastHidden_ = hidden_;
  // The capture comes after Flush, so the frame is complete, and before the present, after which
  // the back buffer's content can't be relied on.
  if (!capturePath_.empty()) Capture();
  SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
