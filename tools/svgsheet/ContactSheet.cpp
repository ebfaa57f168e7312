/*
 * Arranges the named sprites in a grid of equal square cells and saves it as a PNG. A first pass
 * over the sprites finds the largest side, which sets the cell size and from it the columns and
 * rows; a second pass draws each sprite centred in its cell.
 */
#include "tools/svgsheet/ContactSheet.h"

#include "tools/svgsheet/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace svgsheet {

bool ContactSheet::Render(SpriteLibrary& library, const std::vector<std::string>& names, const std::string& outPath,
                          const Options& options, std::string& error) {
  // An empty list counts as success, and no file is written.
  if (names.empty()) return true;
  const int pad = 8;
  float largest = 0;
  for (const auto& name : names) {
    const SvgFile* svg = library.Find(name);
    if (svg) largest = std::max({largest, svg->Width(), svg->Height()});
  }
  // With the default options a largest side of 200 gives 216 px cells, and 500 is held at 320.
  // maxCell must be at least 96, since std::clamp needs ordered bounds.
  int cell = std::clamp(static_cast<int>(largest) + 2 * pad, 96, options.maxCell);
  // 216 px cells fit 2560 / 224 = 11 times; the lower bound of 1 covers a cell wider than the
  // sheet. The row count rounds up, so 25 names take 3 rows.
  int columns = std::max(1, std::min(static_cast<int>(names.size()), options.maxWidth / (cell + pad)));
  int rows = (static_cast<int>(names.size()) + columns - 1) / columns;

  Canvas canvas;
  if (!canvas.Create(columns * (cell + pad) + pad, rows * (cell + pad) + pad, error)) return false;
  canvas.Fill(SDL_Color{60, 48, 44, 255});
  for (size_t i = 0; i < names.size(); ++i) {
    int cx = pad + static_cast<int>(i % columns) * (cell + pad);
    int cy = pad + static_cast<int>(i / columns) * (cell + pad);
    canvas.Checkerboard(SDL_Rect{cx, cy, cell, cell}, 16);
    const SvgFile* svg = library.Find(names[i]);
    // An unknown name keeps its place in the grid as a bare checkerboard.
    if (!svg) continue;
    float room = static_cast<float>(cell - 2 * pad);
    // The cap of 1 prevents enlarging; a 500 px side in a 320 px cell has 304 px of room and is
    // scaled by 0.608.
    float scale = std::min(1.0f, room / std::max(svg->Width(), svg->Height()));
    SDL_Surface* image = library.Image(names[i], scale);
    if (!image) continue;
    float x = cx + (cell - image->w) / 2.0f;
    float y = cy + (cell - image->h) / 2.0f;
    canvas.Draw(image, x, y, 0, 0);
    if (options.showPivots) {
      int px = static_cast<int>(std::lround(x + svg->PivotX() * image->w));
      int py = static_cast<int>(std::lround(y + (1.0f - svg->PivotY()) * image->h));
      canvas.Cross(px, py, 6, SDL_Color{230, 30, 90, 255});
    }
  }
  return canvas.SavePng(outPath, error);
}

}  // namespace svgsheet
