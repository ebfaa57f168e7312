#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::sdl {

// The renderer goes before the window it draws to. Each is tested because Create can fail with
// only the window made.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Create(const std::string& title, int width, int height, bool vsync, std::string& error) {
  // Linear filtering: sprites are rasterised near their drawn size and scaled the rest of the way.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
#ifdef __EMSCRIPTEN__
  // The 2D renderer never tests depth: without this the page's WebGL canvas carries a depth buffer as
  // large as the screen (10 MB at 1080 x 2400) that the browser clears every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) {
    LogWarning(std::string("SdlWindow: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo(std::string("SdlWindow: renderer ") + info.name + (vsync_ ? ", vsync" : ""));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlWindow::DrawableSize(int& width, int& height) const {
  width = height = 0;
  // Falls back to the window size, in window coordinates, when there is no renderer or its query
  // fails.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::PixelScale(float& sx, float& sy) const {
  sx = sy = 1.0f;
  if (!window_) return;
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(pw, ph);
  // A window 400 wide with 800 drawable pixels gives sx 2; a zero-sized window keeps 1 and avoids
  // dividing by zero.
  if (ww > 0 && wh > 0) {
    sx = static_cast<float>(pw) / static_cast<float>(ww);
    sy = static_cast<float>(ph) / static_cast<float>(wh);
  }
}

}  // namespace engine::sdl
