#pragma once
// The desktop window and its SDL renderer: resizable, HiDPI aware (drawing happens in drawable
// pixels, which is what engine::Screen reports), vsync when asked. Falls back to the software
// renderer when no accelerated one is available (a virtual display, for instance).
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // SDL's video subsystem must be initialised. False with a message when the window cannot be made.
  bool Create(const std::string& title, int width, int height, bool vsync, std::string& error);

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // Drawable size in pixels (larger than the window size on HiDPI screens).
  void DrawableSize(int& width, int& height) const;
  // Window pixels per window coordinate, for mapping mouse positions.
  void PixelScale(float& sx, float& sy) const;
  bool VSync() const { return vsync_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine::sdl
