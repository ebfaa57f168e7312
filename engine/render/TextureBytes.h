#pragma once
// What a texture costs in memory, as the texture caches count it against their byte budgets: its
// pixels (4 bytes each) plus a fixed cost per texture. The fixed part is what a GL driver keeps beside
// the pixels of every texture whatever its size (about 48 kB with Mesa's software rasteriser, the
// driver of a desktop without a GPU); counting only pixels let a few hundred small text and icon
// textures hold tens of MB the budget never saw.
#include <cstddef>

namespace engine {

struct TextureBytes {
  static constexpr size_t kPerTexture = size_t{48} << 10;

  // 0 for an empty size (no texture is made for it).
  static constexpr size_t For(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + kPerTexture;
  }
};

}  // namespace engine
