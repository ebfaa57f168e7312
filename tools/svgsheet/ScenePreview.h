#pragma once
// A mock-up of a screen from a small JSON layout, to judge sprites together at their world scale.
// Layout: {"size":[w,h], "background":"#rrggbb", "camera":[x,y], "scale":s, "items":[...]}; each item
// is {"sprite":name, "x", "y", "scale":s?, "repeat":[cols,rows]?, "flip":bool?} or
// {"character":skin, "view":"front"|"back", "x", "y", "pose":"idle"|"walk", "flip":bool?}.
// x and y are world units (1 unit = 100 px, y up) of the sprite's pivot; items draw in list order.
#include "tools/svgsheet/CharacterAssembly.h"
#include "tools/svgsheet/SpriteLibrary.h"

#include <string>

namespace svgsheet {

class ScenePreview {
 public:
  // `assembly` may be null when the sprite folder has no characters. Errors name the layout file and
  // the item.
  static bool Render(const std::string& layoutPath, SpriteLibrary& library, const CharacterAssembly* assembly,
                     const std::string& outPath, std::string& error);
};

}  // namespace svgsheet
