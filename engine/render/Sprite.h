#pragma once
// A sprite: an SVG file of the content, drawn at its authored pixel size (100 px = 1 world unit at the
// reference scale). The backend rasterises it once per drawn size and caches the texture.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public Asset {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;
  // Makes the content loader read .svg files as sprites (the render module's type list calls it).
  static void RegisterFileKind();

  // Absolute path of the SVG file.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // Authored size in pixels (from the SVG's width/height or viewBox).
  Vec2 PixelSize() const { return pixelSize_; }
  void SetPixelSize(Vec2 s) { pixelSize_ = s; }
  // Size in world units at scale 1.
  Vec2 WorldSize() const { return pixelSize_ / kPixelsPerUnit; }
  // Pivot in normalised coordinates, (0, 0) = bottom-left; from the SVG's data-pivot, default centre.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }

 private:
  std::string path_;
  Vec2 pixelSize_{100.0f, 100.0f};
  Vec2 pivot_{0.5f, 0.5f};
};

// Reads width, height, viewBox and data-pivot from the SVG text; false with a message when the file
// is not an SVG the game can use.
bool ReadSvgHeader(const std::string& svgText, Vec2& pixelSize, Vec2& pivot, std::string& error);

}  // namespace engine
