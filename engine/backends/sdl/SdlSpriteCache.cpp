/*
 * Turns a sprite and its drawn size into an SDL texture. Get picks a raster size, looks up that
 * sprite and size in the cache, and on a miss loads the SVG, uploads it and hands the texture to
 * the cache, which destroys it through the callback given in the constructor.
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
    : renderer_(renderer), cache_(budgetBytes, [](SDL_Texture*& t) {
        if (t) SDL_DestroyTexture(t);
      }) {}

SDL_Texture* SdlSpriteCache::Get(const Sprite& sprite, Vec2 drawnPx) {
  const RasterSize size = RasterSize::For(sprite.PixelSize(), drawnPx);
  // Failures are remembered by sprite alone, so one failure at some size stops further attempts at
  // every size.
  if (size.width == 0 || failed_.count(&sprite)) return nullptr;
  const Key key{&sprite, size.width, size.height};
  if (SDL_Texture** t = cache_.Find(key)) return *t;

  // A large raster briefly exists twice (the rasterised surface and its texture); what it replaces goes
  // first, so the two never add to a full cache.
  const size_t bytes = TextureBytes::For(size.width, size.height);
  cache_.MakeRoom(bytes);
  SDL_RWops* file = SDL_RWFromFile(sprite.Path().c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, size.width, size.height) : nullptr;
  // The SVG loader does not close the stream, so it is closed here whether or not loading worked.
  if (file) SDL_RWclose(file);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    failed_.insert(&sprite);
    LogError("sprite " + sprite.Name() + " (" + sprite.Path() + "): cannot be drawn: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++rasterisations_;
  return *cache_.Insert(key, texture, bytes);
}

}  // namespace engine::sdl
