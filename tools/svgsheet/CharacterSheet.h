#pragma once
// Every skin assembled from its parts: one column per skin, rows front idle, front walk, back idle,
// back walk, with the feet point marked.
#include "tools/svgsheet/CharacterAssembly.h"
#include "tools/svgsheet/SpriteLibrary.h"

#include <string>

namespace svgsheet {

class CharacterSheet {
 public:
  static bool Render(SpriteLibrary& library, const CharacterAssembly& assembly, float scale, const std::string& outPath,
                     std::string& error);
};

}  // namespace svgsheet
