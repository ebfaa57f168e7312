// Snack Town: the command line, and the desktop window around the game host.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/core/EngineContext.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"

namespace {

// Adapts the window host to the WindowRunner contract: it copies the size, frame limit and
// screenshot path from the options, opens the window and returns the host's exit code, or 4 when
// no window could be opened.
int RunInWindow(const HostOptions& options, engine::Scene& scene, const std::function<bool()>& afterFrame) {
  engine::sdl::DesktopHostOptions desktop;
  desktop.width = options.windowWidth;
  desktop.height = options.windowHeight;
  desktop.frames = options.frames ? static_cast<int>(*options.frames) : 0;
  desktop.screenshotPath = options.screenshot;
  engine::sdl::DesktopHost host(desktop);
  std::string error;
  if (!host.Init(error)) {
    std::fprintf(stderr, "Cannot open the game window: %s\n(use --headless to run without one)\n", error.c_str());
    return 4;
  }
  // The host calls this before each step; the previous frame is done by then.
  bool first = true;
  // The callback before step 1 has no finished frame behind it, so it only clears `first`; the one
  // before step 2 runs afterFrame for frame 1, and so on. When afterFrame returns false the host
  // is told to quit.
  return host.Run(scene, [&](engine::Scene&) {
    if (!first && !afterFrame()) host.Quit();
    first = false;
  });
}
}  // namespace

// The engine context is declared first and so destroyed last, after the options and the parser.
// The types are registered before GameHost::Run, which loads content that names them.
int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  HostOptions options;
  CLI::App app{
      "Snack Town — an idle restaurant game.\n"
      "Without options it opens the game window on your saved progress."};
  app.add_flag("--headless", options.headless, "Run the real game scene with no window (tests, servers)");
  // The window counts its frames in an int.
  int64_t frames = -1;
  app.add_option("--frames", frames, "Stop after N frames (default: run until the window is closed)")
      ->check(FlagCheck::Whole(0, std::numeric_limits<int>::max()));
  app.add_option("--dt", options.dt, "Game time per frame in seconds, headless (default 1/60)")
      ->check(FlagCheck::Real(1e-6, 10.0));
  app.add_option("--data-dir", options.dataDir,
                 "Folder of the saved game (default: $XDG_DATA_HOME/snacktown or ~/.local/share/snacktown)")
      ->check(FlagCheck::NotEmpty("a folder"));
  // The default shown in the help is worked out here, before parsing; options.contentDir itself
  // stays empty without the flag, and GameHost::Run then finds the folder again.
  app.add_option("--content-dir", options.contentDir,
                 "Folder of the game content (default: " + GameHost::DefaultContentDir() + ")")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_flag("--check-content", options.checkContent,
               "Load and validate every content file, list the assets, and exit (0 when sound)");
  uint64_t seed = 0;
  // Every 64-bit value is a valid seed, so no number can stand for "not given"; the option object
  // is kept to tell "--seed 0" from no flag.
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random numbers, for a repeatable run")
                         ->check(FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max()));
  app.add_option("--export-save", options.exportSave,
                 "Write the saved game as a save code (one line of text) to FILE, and exit")
      ->check(FlagCheck::NotEmpty("a file name"));
  app.add_option("--import-save", options.importSave,
                 "Replace the saved game by the save code in FILE (the old save is kept as a backup), and exit")
      ->check(FlagCheck::NotEmpty("a file name"));
  app.add_option("--screenshot", options.screenshot, "With --frames, save the last frame of the window as a PNG here")
      ->check(FlagCheck::NotEmpty("a file name"));
  app.add_option("--window-width", options.windowWidth, "Window width in pixels (default 540)")
      ->check(FlagCheck::Whole(90, 8192));
  app.add_option("--window-height", options.windowHeight, "Window height in pixels (default 960)")
      ->check(FlagCheck::Whole(160, 8192));
  // The macro returns from main on --help or a refused flag, so the game host starts only with
  // options that passed their checks.
  CLI11_PARSE(app, argc, argv);
  // The check refuses negative numbers, so -1 here means the flag was absent, while "--frames 0"
  // still sets a limit of zero frames.
  if (frames >= 0) options.frames = frames;
  if (*seedOption) options.seed = seed;
  return GameHost::Run(options, {}, RunInWindow);
}
