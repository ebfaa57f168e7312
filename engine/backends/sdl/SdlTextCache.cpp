/*
 * Renders text blocks to textures and caches them. Open must succeed first, since it sets the
 * paths FontFor opens fonts from. Get looks a block up by a view of the caller's text, and on a
 * miss renders a fill surface and, if asked, an outline surface, uploads both and stores them as
 * one entry. Fonts live in a separate small list that FontFor searches and trims.
 */
#include "engine/backends/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/TextureBytes.h"

namespace engine::sdl {
namespace {

// Open fonts (one per size, weight and outline) are few but not free; the oldest beyond this go.
constexpr size_t kMaxFonts = 24;

// Resets the raster after destroying its textures, so a second call on it does nothing.
void Release(TextRaster& r) {
  if (r.fill) SDL_DestroyTexture(r.fill);
  if (r.outline) SDL_DestroyTexture(r.outline);
  r = {};
}

}  // namespace

// Each step multiplies before mixing in the next field, so order counts: px 24 with outline 2 and
// px 2 with outline 24 take different paths. Stored keys are hashed through this too, so a view
// finds its key.
size_t SdlTextCache::Hash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  for (int v : {k.px, k.outline, k.wrap, k.align, k.bold ? 1 : 0}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), cache_(budgetBytes, Release) {}

// Closing fonts needs SDL_ttf still running, so the cache must go before TTF_Quit.
SdlTextCache::~SdlTextCache() {
  cache_.Clear();
  for (Font& f : fonts_) TTF_CloseFont(f.font);
}

bool SdlTextCache::Open(std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(kBoldFont, ec)) {
    error = std::string("the game's font ") + kBoldFont +
            " is missing: install the Debian package fonts-dejavu-core (scripts/deps.sh does)";
    return false;
  }
  boldPath_ = kBoldFont;
  // Without the regular face, text that is not bold is drawn with the bold one.
  regularPath_ = std::filesystem::is_regular_file(kRegularFont, ec) ? kRegularFont : kBoldFont;
  // Proves that the file loads as a font, not just that it exists; the probe stays in the list for
  // later use.
  TTF_Font* probe = FontFor(24, true, 0);
  if (!probe) {
    error = std::string("the game's font ") + kBoldFont + " cannot be opened: " + TTF_GetError();
    return false;
  }
  return true;
}

// The font returned stays the list's, and a later call may close it, so use it before asking for
// another.
TTF_Font* SdlTextCache::FontFor(int px, bool bold, int outline) {
  ++fontClock_;
  for (Font& f : fonts_)
    if (f.px == px && f.bold == bold && f.outline == outline) {
      f.lastUsed = fontClock_;
      return f.font;
    }
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!font) return nullptr;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // Runs only once the new font is open, so a failed open costs no font already held.
  if (fonts_.size() >= kMaxFonts) {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
      if (it->lastUsed < oldest->lastUsed) oldest = it;
    TTF_CloseFont(oldest->font);
    fonts_.erase(oldest);
  }
  fonts_.push_back({font, px, outline, bold, fontClock_});
  return font;
}

const TextRaster* SdlTextCache::Get(std::string_view text, int px, bool bold, int outlinePx, int wrapPx, int align) {
  if (text.empty() || px <= 0) return nullptr;
  const KeyView view{text, px, outlinePx, wrapPx, wrapPx > 0 ? align : 0, bold};
  if (TextRaster* r = cache_.Find(view)) return r;

  const std::string s(text);  // the font library wants a terminated string; only on a cache miss
  // The plain renderer draws a single line, so a line break in the text needs the wrapping one
  // even without a wrap width.
  const bool multiline = wrapPx > 0 || s.find('\n') != std::string::npos;
  const int ttfAlign = align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                       : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                    : TTF_WRAPPED_ALIGN_CENTER;
  const SDL_Color white{255, 255, 255, 255};
  // With wrapPx 200 and an outline of 3, the fill wraps at 200 and the outline at 206, 3 px more
  // on each side.
  auto render = [&](int outline) -> SDL_Surface* {
    TTF_Font* font = FontFor(px, bold, outline);
    if (!font) return nullptr;
    if (!multiline) return TTF_RenderUTF8_Blended(font, s.c_str(), white);
    // Set before each render because one font serves blocks of differing alignment.
    TTF_SetFontWrappedAlign(font, ttfAlign);
    // The outline font wraps at the wider width so both break their lines at the same places.
    return TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, wrapPx > 0 ? wrapPx + 2 * outline : 0);
  };

  TextRaster r;
  SDL_Surface* fill = render(0);
  SDL_Surface* outline = outlinePx > 0 && fill ? render(outlinePx) : nullptr;
  // A block is kept only whole: if the outline fails, the fill is freed too and nothing is cached.
  if (!fill || (outlinePx > 0 && !outline)) {
    LogError("text \"" + s + "\" at " + std::to_string(px) + " px cannot be rendered: " + TTF_GetError());
    if (fill) SDL_FreeSurface(fill);
    if (outline) SDL_FreeSurface(outline);
    return nullptr;
  }
  r.fill = SDL_CreateTextureFromSurface(renderer_, fill);
  r.fillWidth = fill->w;
  r.fillHeight = fill->h;
  r.width = fill->w;
  r.height = fill->h;
  size_t bytes = TextureBytes::For(fill->w, fill->h);
  if (outline) {
    r.outline = SDL_CreateTextureFromSurface(renderer_, outline);
    r.outlinePx = outlinePx;
    r.width = outline->w;
    r.height = outline->h;
    bytes += TextureBytes::For(outline->w, outline->h);
    SDL_FreeSurface(outline);
  }
  SDL_FreeSurface(fill);
  if (r.fill) SDL_SetTextureBlendMode(r.fill, SDL_BLENDMODE_BLEND);
  if (r.outline) SDL_SetTextureBlendMode(r.outline, SDL_BLENDMODE_BLEND);
  ++renders_;
  // The key owns a copy of the text, as the caller's view may not outlive this call.
  return cache_.Insert(Key{s, view.px, view.outline, view.wrap, view.align, view.bold}, r, bytes);
}

}  // namespace engine::sdl
