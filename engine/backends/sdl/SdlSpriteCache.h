#pragma once
// SVG sprites as textures: each sprite is rasterised (SDL_image's SVG loader) at the bucketed size it
// is drawn at (RasterSize), once, and kept under a byte budget, least recently used first out.
// A sprite that cannot be rasterised is reported once and then skipped.
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/RasterCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Sprite;
}

namespace engine::sdl {

class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes);

  void BeginFrame() { cache_.BeginFrame(); }
  // The texture to draw `sprite` with at `drawnPx` on screen; nullptr when it cannot be drawn.
  SDL_Texture* Get(const Sprite& sprite, Vec2 drawnPx);

  size_t Bytes() const { return cache_.Bytes(); }
  // Bytes of the textures the current frame has drawn with.
  size_t FrameBytes() const { return cache_.FrameBytes(); }
  size_t Count() const { return cache_.Count(); }
  uint64_t Rasterisations() const { return rasterisations_; }

 private:
  struct Key {
    const Sprite* sprite;
    int width;
    int height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.width) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.height) << 20);
    }
  };

  SDL_Renderer* renderer_;
  RasterCache<Key, SDL_Texture*, KeyHash, std::equal_to<Key>> cache_;
  std::unordered_set<const Sprite*> failed_;
  uint64_t rasterisations_ = 0;
};

}  // namespace engine::sdl
