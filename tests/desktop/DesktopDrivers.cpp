// The desktop tests run the window on SDL's offscreen video driver (and any sound on its dummy audio
// driver), set here before anything starts; a value already in the environment wins. CTest's test
// properties cannot carry them next to another variable: a discovered test keeps only the first one
// of an ENVIRONMENT list.
#include <cstdlib>

namespace {

const bool kDriversSet = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
