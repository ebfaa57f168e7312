#pragma once
// Text as textures, with SDL2_ttf and the game's font (DejaVu Sans Bold; DejaVu Sans for labels that
// are not bold, when installed). A text is rendered in white once per (text, px size, bold, outline,
// wrap, alignment) and tinted when drawn, so a colour or fade change never re-renders it. The outline
// is a second texture drawn under the fill. Kept under a byte budget, least recently used first out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RasterCache.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct TextRaster {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // null without an outline
  int fillWidth = 0, fillHeight = 0;
  int width = 0, height = 0;  // the whole block, outline included
  int outlinePx = 0;
};

class SdlTextCache {
 public:
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  SdlTextCache(SDL_Renderer* renderer, size_t budgetBytes);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // TTF must be initialised. False with a message naming the missing font file and its package.
  bool Open(std::string& error);
  void BeginFrame() { cache_.BeginFrame(); }
  // nullptr for empty text or a text the font cannot render (logged once per frame at most).
  // align: 0 left, 1 centre, 2 right (lines of wrapped text).
  const TextRaster* Get(std::string_view text, int px, bool bold, int outlinePx, int wrapPx, int align);

  size_t Bytes() const { return cache_.Bytes(); }
  // Bytes of the textures the current frame has drawn with.
  size_t FrameBytes() const { return cache_.FrameBytes(); }
  uint64_t Renders() const { return renders_; }

 private:
  struct Key {
    std::string text;
    int px, outline, wrap, align;
    bool bold;
  };
  struct KeyView {
    std::string_view text;
    int px, outline, wrap, align;
    bool bold;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
    size_t operator()(const Key& k) const { return (*this)(View(k)); }
  };
  struct Eq {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.text == y.text && x.px == y.px && x.outline == y.outline && x.wrap == y.wrap && x.align == y.align &&
             x.bold == y.bold;
    }
  };
  static KeyView View(const Key& k) { return {k.text, k.px, k.outline, k.wrap, k.align, k.bold}; }
  static KeyView View(const KeyView& k) { return k; }

  struct Font {
    TTF_Font* font;
    int px, outline;
    bool bold;
    uint64_t lastUsed;
  };
  TTF_Font* FontFor(int px, bool bold, int outline);

  SDL_Renderer* renderer_;
  RasterCache<Key, TextRaster, Hash, Eq> cache_;
  std::vector<Font> fonts_;
  std::string boldPath_, regularPath_;
  uint64_t fontClock_ = 0;
  uint64_t renders_ = 0;
};

}  // namespace engine::sdl
