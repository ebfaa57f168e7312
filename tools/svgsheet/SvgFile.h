#pragma once
// One SVG sprite on disk: its root attributes (size, viewBox, pivot) and rasterisation through
// SDL_image's SVG loader, the same loader the game uses, so what loads here loads in the game.
#include <string>

struct SDL_Surface;

namespace svgsheet {

class SvgFile {
 public:
  // Reads and checks the file. On failure Error() names the file, the field and what was expected;
  // the object then holds no usable image.
  bool Load(const std::string& path);

  // Rasterises at `scale` × the authored size. The caller owns the surface (SDL_FreeSurface).
  // Returns nullptr (and sets Error()) when the loader rejects the file.
  SDL_Surface* Rasterise(float scale);

  const std::string& Path() const { return path; }
  // File name without folder and extension: the sprite's asset name.
  const std::string& Name() const { return name; }
  // First folder below the sprite root ("" for files at the root); set by the caller.
  const std::string& Group() const { return group; }
  void SetGroup(const std::string& g) { group = g; }
  float Width() const { return width; }
  float Height() const { return height; }
  // Normalised, (0, 0) bottom-left.
  float PivotX() const { return pivotX; }
  float PivotY() const { return pivotY; }
  const std::string& Error() const { return error; }
  // True when the drawing reaches the edge of its box (ink on the outermost pixels), which for
  // anything but tiles and backgrounds means an outline is cut off. Set by Load().
  bool TouchesEdge() const { return touchesEdge; }

 private:
  bool Fail(const std::string& field, const std::string& expected);

  std::string path;
  std::string name;
  std::string group;
  std::string text;
  float width = 0;
  float height = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  bool touchesEdge = false;
  std::string error;
};

}  // namespace svgsheet
