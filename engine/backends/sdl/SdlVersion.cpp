#include <SDL.h>

namespace engine::sdl {
// Reported by --help and the log so a bug report names the SDL the game ran on.
int LinkedSdlVersion() {
  SDL_version v;
  SDL_GetVersion(&v);
  return v.major * 10000 + v.minor * 100 + v.patch;
}
}  // namespace engine::sdl
