#pragma once
// An off-screen picture drawn with SDL's software renderer: no window, no GPU, so the tool runs on a
// build machine. Owns its surface and renderer.
#include <SDL.h>

#include <string>

namespace svgsheet {

class Canvas {
 public:
  Canvas() = default;
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Create(int width, int height, std::string& error);
  int Width() const { return surface ? surface->w : 0; }
  int Height() const { return surface ? surface->h : 0; }

  void Fill(SDL_Color color);
  void FillRect(const SDL_Rect& rect, SDL_Color color);
  // Two-tone squares so transparent and half-transparent pixels of a sprite show.
  void Checkerboard(const SDL_Rect& rect, int cell);
  // Draws `image` so that its pixel (anchorX, anchorY), measured from its top-left, lands on (x, y);
  // `degrees` turns it clockwise on screen around that same point.
  void Draw(SDL_Surface* image, float x, float y, float anchorX, float anchorY, float degrees = 0, bool flipX = false);
  void Cross(int x, int y, int half, SDL_Color color);
  bool SavePng(const std::string& path, std::string& error);

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace svgsheet
