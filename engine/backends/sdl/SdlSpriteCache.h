#pragma once
// SVG sprites as textures: each sprite is rasterised (SDL_image's SVG loader) at the bucketed size it
// is drawn at (RasterSize), once, and kept under a byte budget, least recently used first out.
// A sprite that cannot be rasterised is reported once and then skipped. Each raster is scanned once
// for transparency: one opaque but for its outermost rows and columns (a raster's far edges are often
// partly covered, its size being rounded up to whole pixels) can hide what is drawn under it
// (SdlRenderer).
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/RasterCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Sprite;
}

namespace engine::sdl {

// How much of a raster has full alpha: every pixel but those of its outermost rows and columns
// (`opaque`), and which of those edges (in the raster's own rows, top first) have a pixel that is not.
struct RasterOpacity {
  enum Edge : uint8_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
  bool opaque = false;
  uint8_t softEdges = 0;
};

struct SpriteTexture {
  SDL_Texture* texture = nullptr;  // nullptr: the sprite cannot be drawn
  int width = 0;                   // the raster's size in pixels
  int height = 0;
  RasterOpacity opacity;
};

class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer* renderer, size_t budgetBytes);

  void BeginFrame() { cache_.BeginFrame(); }
  // The texture to draw `sprite` with at `drawnPx` on screen (no texture when it cannot be drawn).
  SpriteTexture Get(const Sprite& sprite, Vec2 drawnPx);
  // Scans a 32-bit surface (a surface without alpha is opaque; other formats, and one less than
  // three pixels on a side, count as see-through).
  static RasterOpacity Scan(SDL_Surface* surface);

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
  RasterCache<Key, SpriteTexture, KeyHash, std::equal_to<Key>> cache_;
  std::unordered_set<const Sprite*> failed_;
  uint64_t rasterisations_ = 0;
};

}  // namespace engine::sdl
