#pragma once
// Draws an assembled character the way the game will: each part placed by its pivot relative to the
// feet point, parts in the assembly's order, with an optional walk pose (legs and arms swung about
// their joints) to show that the joints sit where the art expects them.
#include "tools/svgsheet/Canvas.h"
#include "tools/svgsheet/CharacterAssembly.h"
#include "tools/svgsheet/SpriteLibrary.h"

#include <string>

namespace svgsheet {

enum class Pose { Idle, Walk };

class CharacterPainter {
 public:
  CharacterPainter(SpriteLibrary& library, const CharacterAssembly& assembly) : library(library), assembly(assembly) {}

  // (feetX, feetY) in canvas pixels; `scale` multiplies the authored size. Missing required parts are
  // reported to the library's errors once per sprite name.
  void Paint(Canvas& canvas, const std::string& skin, const std::string& view, float feetX, float feetY, float scale,
             Pose pose, bool flipX = false);

 private:
  SpriteLibrary& library;
  const CharacterAssembly& assembly;
};

}  // namespace svgsheet
