/*
 * Draws one character by walking the assembly's parts for a view in their stored order, so later
 * parts cover earlier ones. Each part is looked up and rasterised in the sprite library, then
 * drawn with its pivot on a point offset from the feet.
 */
#include "tools/svgsheet/CharacterPainter.h"

#include <SDL.h>

namespace svgsheet {
namespace {

// Degrees, clockwise on screen, of the walk preview's stride.
float WalkSwing(const std::string& part) {
  if (part == "leg_l") return 18;
  if (part == "leg_r") return -18;
  if (part == "arm_l") return -14;
  if (part == "arm_r") return 14;
  return 0;
}

}  // namespace

void CharacterPainter::Paint(Canvas& canvas, const std::string& skin, const std::string& view, float feetX, float feetY,
                             float scale, Pose pose, bool flipX) {
  for (const PartPlacement& placement : assembly.Parts(view)) {
    std::string name = CharacterAssembly::SpriteName(skin, placement.part, view);
    const SvgFile* svg = library.Find(name);
    if (!svg) {
      if (placement.optional) continue;
      std::string e = "characters/assembly.json: skin \"" + skin + "\" " + view + " part \"" + placement.part +
                      "\": expected sprite " + name + ".svg";
      bool known = false;
      // The same part may be painted many times, so an identical message is added only once.
      for (const auto& existing : library.Errors()) known = known || existing == e;
      if (!known) library.AddError(e);
      continue;
    }
    SDL_Surface* image = library.Image(name, scale);
    if (!image) continue;
    float anchorX = svg->PivotX() * image->w;
    // The pivot fraction counts up from the bottom while the anchor counts down from the top: 0.25
    // on an 80 px image gives 60.
    float anchorY = (1.0f - svg->PivotY()) * image->h;
    float dx = (flipX ? -placement.x : placement.x) * scale;
    // Negative is up on screen; at scale 2 the body rises 6 px and legLift cancels that for the
    // legs.
    float bob = pose == Pose::Walk ? -3.0f * scale : 0.0f;
    float legLift = 0;
    float degrees = pose == Pose::Walk ? WalkSwing(placement.part) : 0;
    if (pose == Pose::Walk && placement.part.rfind("leg", 0) == 0) legLift = -bob;  // legs keep the feet down
    canvas.Draw(image, feetX + dx, feetY - placement.y * scale + bob + legLift, anchorX, anchorY, degrees, flipX);
  }
}

}  // namespace svgsheet
