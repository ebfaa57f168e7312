#pragma once
// A grid of sprites on a checkerboard, one PNG per sprite group (sub-folder). Large sprites are
// scaled down to fit their cell; small ones keep their authored size so their phone-size read shows.
#include "tools/svgsheet/SpriteLibrary.h"

#include <string>
#include <vector>

namespace svgsheet {

class ContactSheet {
 public:
  struct Options {
    int maxCell = 320;
    int maxWidth = 2560;
    bool showPivots = false;
  };

  // Renders `names` (in order) to `outPath`. False with `error` set when the PNG cannot be written.
  static bool Render(SpriteLibrary& library, const std::vector<std::string>& names, const std::string& outPath,
                     const Options& options, std::string& error);
};

}  // namespace svgsheet
