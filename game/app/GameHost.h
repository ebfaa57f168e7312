#pragma once
// Starts the game: identity, saved state, content, the game scene, then the frame loop (headless or in
// a window). Returns the process exit code.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
class Scene;
}  // namespace engine

struct HostOptions {
  bool headless = false;
  std::optional<int64_t> frames;           // stop after this many frames; none: until the window closes
  double dt = 1.0 / 60.0;                  // game step per frame, seconds
  std::string dataDir;                     // empty: the XDG data folder
  engine::KeyValueStore* store = nullptr;  // tools: play on this store (not owned); no data folder is used
  std::string contentDir;                  // empty: found next to the program or in the source tree
  bool checkContent = false;
  std::optional<uint64_t> seed;  // random seed; none: from the clock
  std::string screenshot;        // desktop: save the last frame here (PNG) before exiting
  std::string exportSave;        // write the save as a save code to this file, then exit
  std::string importSave;        // replace the save by the save code in this file, then exit
  int windowWidth = 540;
  int windowHeight = 960;
};

// Runs the frame loop in a window; supplied by the program (only it links the desktop backend). The
// window host steps the scene itself, once per displayed frame, and sends the launch focus
// notification; it calls `step` after each frame (which then only counts and checks, returning false
// to stop) and returns the exit code.
using WindowRunner = std::function<int(const HostOptions&, engine::Scene&, const std::function<bool()>& step)>;

class GameHost {
 public:
  // Runs until done; `onFrame` (tests, tools) is called after every frame with the live scene and may
  // return false to stop. Headless, the input of the next frame is already open when it is called, so
  // it may feed engine::Input (touches, as the desktop backend does) for that frame. Without `window`
  // (or with options.headless) the loop runs headless.
  static int Run(const HostOptions& options, const std::function<bool(engine::Scene&)>& onFrame = {},
                 const WindowRunner& window = {});
  // The content folder used when none is given.
  static std::string DefaultContentDir();
};
