/*
 * Lays out a grid with a column for each skin and a row for each view and pose, paints a character
 * into each cell and saves the picture. Missing parts do not make Render fail; the painter leaves
 * them in the library's errors.
 */
#include "tools/svgsheet/CharacterSheet.h"

#include "tools/svgsheet/Canvas.h"
#include "tools/svgsheet/CharacterPainter.h"

#include <cmath>

namespace svgsheet {

bool CharacterSheet::Render(SpriteLibrary& library, const CharacterAssembly& assembly, float scale,
                            const std::string& outPath, std::string& error) {
  const int cellW = static_cast<int>(std::lround(150 * scale));
  const int cellH = static_cast<int>(std::lround(190 * scale));
  const int pad = 6;
  const struct {
    const char* view;
    Pose pose;
  } rows[] = {{"front", Pose::Idle}, {"front", Pose::Walk}, {"back", Pose::Idle}, {"back", Pose::Walk}};
  int columns = static_cast<int>(assembly.Skins().size());

  Canvas canvas;
  // One pad precedes each cell and one closes the grid: three skins at scale 1 give 3 * 156 + 6 =
  // 474 px by 4 * 196 + 6 = 790 px.
  if (!canvas.Create(columns * (cellW + pad) + pad, 4 * (cellH + pad) + pad, error)) return false;
  canvas.Fill(SDL_Color{60, 48, 44, 255});
  CharacterPainter painter(library, assembly);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < 4; ++r) {
      int x = pad + c * (cellW + pad);
      int y = pad + r * (cellH + pad);
      canvas.Checkerboard(SDL_Rect{x, y, cellW, cellH}, 16);
      float feetX = x + cellW / 2.0f;
      float feetY = y + cellH - 16 * scale;
      painter.Paint(canvas, assembly.Skins()[c], rows[r].view, feetX, feetY, scale, rows[r].pose);
      // Drawn after the character so that the parts do not cover the mark.
      canvas.Cross(static_cast<int>(feetX), static_cast<int>(feetY), 5, SDL_Color{230, 30, 90, 255});
    }
  }
  return canvas.SavePng(outPath, error);
}

}  // namespace svgsheet
