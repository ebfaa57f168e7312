/*
 * Draws shapes and sprites into an in-memory ARGB surface and writes the result as a PNG. Create
 * must succeed first, because the drawing methods use the renderer it makes, and that renderer
 * paints into the surface. SavePng comes last, once the drawing is finished.
 */
#include "tools/svgsheet/Canvas.h"

#include <SDL_image.h>

#include <cmath>

namespace svgsheet {

Canvas::~Canvas() {
  // The renderer targets the surface, so it has to go before the memory it draws into.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}

bool Canvas::Create(int width, int height, std::string& error) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("canvas ") + std::to_string(width) + "x" + std::to_string(height) + ": " + SDL_GetError();
    return false;
  }
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("software renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return true;
}

void Canvas::Fill(SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
}

void Canvas::FillRect(const SDL_Rect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
}

void Canvas::Checkerboard(const SDL_Rect& rect, int cell) {
  for (int y = 0; y < rect.h; y += cell) {
    for (int x = 0; x < rect.w; x += cell) {
      bool dark = ((x / cell) + (y / cell)) % 2 == 1;
      // Squares in the last column and row are cut to the rect: 150 px with 16 px cells ends in
      // one 6 px wide. `cell` must be above zero or the loops would not advance.
      SDL_Rect r{rect.x + x, rect.y + y, std::min(cell, rect.w - x), std::min(cell, rect.h - y)};
      FillRect(r, dark ? SDL_Color{200, 200, 205, 255} : SDL_Color{236, 236, 240, 255});
    }
  }
}

void Canvas::Draw(SDL_Surface* image, float x, float y, float anchorX, float anchorY, float degrees, bool flipX) {
  if (!image) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FRect dst{x - anchorX, y - anchorY, static_cast<float>(image->w), static_cast<float>(image->h)};
  SDL_FPoint centre{anchorX, anchorY};
  // Mirroring happens inside dst, so the anchor moves to the other side: width 100, anchorX 30 and
  // x 200 give centre.x 70 and dst.x 130, which puts the anchor back on 200.
  if (flipX) centre.x = static_cast<float>(image->w) - anchorX, dst.x = x - centre.x;
  SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, &centre, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  SDL_DestroyTexture(texture);
}

void Canvas::Cross(int x, int y, int half, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLine(renderer, x - half, y, x + half, y);
  SDL_RenderDrawLine(renderer, x, y - half, x, y + half);
}

bool Canvas::SavePng(const std::string& path, std::string& error) {
  // Flushes drawing commands SDL may still hold queued, so the surface is complete before it is
  // encoded.
  SDL_RenderPresent(renderer);
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace svgsheet
