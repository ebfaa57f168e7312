/*
 * Turns a sprite and the size it is drawn at into a texture. Get picks a raster size, which
 * together with the sprite's address is the cache key, and returns early for a known failure or a
 * cached raster. On a miss it makes room, loads the SVG at that size, uploads it, and has Scan
 * read the surface's pixels before the surface is freed. Keys and failures hold addresses, so a
 * Sprite must stay in place while it has entries here.
 */
#include "engine/backends/sdl/SdlSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RasterSize.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureBytes.h"

namespace engine::sdl {

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), cache_(budgetBytes, [](SpriteTexture& t) {
        if (t.texture) SDL_DestroyTexture(t.texture);
      }) {}

RasterOpacity SdlSpriteCache::Scan(SDL_Surface* surface) {
  if (!surface || !surface->format || surface->w < 3 || surface->h < 3) return {};
  const Uint32 alpha = surface->format->Amask;
  // Tested before the pixel size, so a 24-bit surface without alpha still counts as opaque.
  if (alpha == 0) return {true, 0};
  if (surface->format->BytesPerPixel != 4) return {};
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
  RasterOpacity result{true, 0};
  const int w = surface->w, h = surface->h;
  for (int y = 0; y < h && result.opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) {
      if ((row[x] & alpha) == alpha) continue;
      const uint8_t edges = (x == 0 ? RasterOpacity::kLeft : 0) | (x == w - 1 ? RasterOpacity::kRight : 0) |
                            (y == 0 ? RasterOpacity::kTop : 0) | (y == h - 1 ? RasterOpacity::kBottom : 0);
      // Only an inner pixel ends the scan; an edge pixel is just noted. In a 4 x 4 raster a soft
      // pixel at (3, 0) adds kRight | kTop = 6, while one at (1, 1) makes the raster see-through.
      if (edges == 0) {
        result.opaque = false;
        break;
      }
      result.softEdges |= edges;
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Drops edges noted in the rows before the see-through inner pixel was met.
  if (!result.opaque) result.softEdges = 0;
  return result;
}

SpriteTexture SdlSpriteCache::Get(const Sprite& sprite, Vec2 drawnPx) {
  const RasterSize size = RasterSize::For(sprite.PixelSize(), drawnPx);
  // A failure is kept per sprite, not per size: one failed load stops later tries at every size.
  if (size.width == 0 || failed_.count(&sprite)) return {};
  const Key key{&sprite, size.width, size.height};
  if (SpriteTexture* t = cache_.Find(key)) return *t;

  // A large raster briefly exists twice (the rasterised surface and its texture); what it replaces goes
  // first, so the two never add to a full cache.
  const size_t bytes = TextureBytes::For(size.width, size.height);
  cache_.MakeRoom(bytes);
  SDL_RWops* file = SDL_RWFromFile(sprite.Path().c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, size.width, size.height) : nullptr;
  if (file) SDL_RWclose(file);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  const RasterOpacity opacity = texture ? Scan(surface) : RasterOpacity{};
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    failed_.insert(&sprite);
    LogError("sprite " + sprite.Name() + " (" + sprite.Path() + "): cannot be drawn: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++rasterisations_;
  return *cache_.Insert(key, SpriteTexture{texture, size.width, size.height, opacity}, bytes);
}

}  // namespace engine::sdl
