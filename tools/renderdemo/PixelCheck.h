#pragma once
// Draws known items with the desktop renderer and checks the pixels that come back: fills, rotation,
// flips, clipping, text with an outline, and that the sprite raster cache reuses a raster when the
// drawn size barely changes. Works on SDL's offscreen video driver (no display needed).
#include <string>

namespace engine::sdl {
class SdlRenderer;
}

namespace renderdemo {

// Prints one line per failed check; returns the number of failures. `spritePath`: any SVG of the content.
int RunPixelChecks(engine::sdl::SdlRenderer& renderer, const std::string& spritePath);

}  // namespace renderdemo
