// screenshots: plays the real game in its desktop window at 1080 x 1920 on a prepared save, drives it
// through the pointer path (touches at the screen point of each button, taps on the restaurant, camera
// drags) to one state and saves the window as PNG; or, with --tour, takes the busiest restaurant
// through every screen once and prints the process's peak resident memory.
//
//   screenshots --list
//   screenshots --state vault --out docs/screenshots/05-vault.png
//   screenshots --tour
//   (without a display: scripts/screenshots.sh and scripts/measure-memory.sh run these under Xvfb)
//
// The save lives in a fresh temporary folder, removed afterwards; with --data-dir it is written there
// (a folder that already holds a save is refused, so no player's progress is overwritten) and kept;
// --use-save plays an existing one as it is, --prepare-only writes it and stops. Exit codes: 0 done,
// 1 a step did not happen in time (the message says which and what was seen), 2 bad options or
// content, 4 no window.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"
#include "tools/screenshots/Director.h"
#include "tools/screenshots/MemoryTour.h"
#include "tools/screenshots/ProcessMemory.h"
#include "tools/screenshots/SaveRecipe.h"
#include "tools/screenshots/ShotCatalog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Options {
  std::string state;
  std::string out;
  bool tour = false;
  bool list = false;
  std::string contentDir;
  std::string dataDir;
  bool useSave = false;
  bool prepareOnly = false;
  bool largeText = false;
  int city = -1;
  int restaurant = -1;
  uint64_t seed = 7;
  int width = kWidth;
  int height = kHeight;
  double maxSeconds = 0.0;  // 0: by the run (a state or the tour)
};

// The save folder of this run: the given one, or a fresh temporary one that is removed at the end.
class SaveFolder {
 public:
  bool Open(const Options& o, std::string& error) {
    if (!o.dataDir.empty()) {
      path_ = o.dataDir;
      const fs::path save = path_ / std::string(engine::DataDirectory::kStoreFileName);
      std::error_code ec;
      const bool exists = fs::exists(save, ec);
      if (o.useSave && !exists) {
        error = "--data-dir " + o.dataDir + ": --use-save expects a saved game there (" + save.string() + ")";
        return false;
      }
      if (!o.useSave && exists) {
        error = "--data-dir " + o.dataDir + ": it already holds a saved game (" + save.string() +
                "); give an empty folder, or --use-save to play that save";
        return false;
      }
      return true;
    }
    if (o.useSave) {
      error = "--use-save: expected --data-dir naming the folder of the save";
      return false;
    }
    std::string pattern = (fs::temp_directory_path() / "snack-screenshots-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a temporary folder for the save under " + fs::temp_directory_path().string();
      return false;
    }
    path_ = pattern;
    temporary_ = true;
    return true;
  }
  ~SaveFolder() {
    std::error_code ec;
    if (temporary_) fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  bool temporary_ = false;
};

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "screenshots: %s\n", message.c_str());
  return code;
}

// Reads the content into a database of its own (gone before the game starts, which reads its own copy)
// and writes the save of the run into `folder`.
bool PrepareSave(const Options& o, const std::string& contentDir, const fs::path& folder, SaveRecipe& recipe,
                 std::string& error) {
  engine::AssetDatabase assets;
  engine::AssetDatabase::SetCurrent(&assets);
  engine::ContentLoader loader(assets);
  bool ok = loader.LoadAll(contentDir);
  if (!ok) error = "content error: " + loader.Error().ToString();
  if (ok && o.tour) {
    int city = o.city, restaurant = o.restaurant;
    if (city < 0 && !MemoryTour::Busiest(assets, city, restaurant)) {
      ok = false;
      error = contentDir + "/data/Cities.json: expected at least one restaurant";
    }
    recipe = MemoryTour::Recipe(city, restaurant);
  } else if (ok) {
    ok = ShotCatalog::Recipe(o.state, assets, recipe, error);
    if (o.largeText) recipe.largeText = true;
    if (o.city >= 0) {
      recipe.city = o.city;
      recipe.restaurant = o.restaurant;
    }
  }
  if (ok && !SaveWriter::Restaurant(recipe, assets)) {
    ok = false;
    error = "city " + std::to_string(recipe.city) + ", restaurant " + std::to_string(recipe.restaurant) +
            ": expected a restaurant of " + contentDir + "/data/Cities.json";
  }
  const fs::path save = folder / std::string(engine::DataDirectory::kStoreFileName);
  if (ok) {
    engine::SqliteStore store(save);
    engine::KeyValueStore::SetCurrent(&store);
    ok = SaveWriter::Write(recipe, assets, error);
    store.Save();
    engine::KeyValueStore::SetCurrent(nullptr);
  }
  engine::AssetDatabase::SetCurrent(nullptr);
  if (!ok) {
    // A half-written save is ours (the folder held none): it goes, so the folder can be used again.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix, ec);
  }
  return ok;
}

int Run(const Options& o) {
  if (o.list) {
    for (const ShotState& s : ShotCatalog::States())
      std::printf("%-12s %-28s %s\n", s.name.c_str(), s.file.c_str(), s.about.c_str());
    return 0;
  }
  if (o.tour == !o.state.empty()) return Fail(2, "expected either --state NAME or --tour (see --help)");
  if (!o.state.empty() && !ShotCatalog::Find(o.state))
    return Fail(2, "--state: \"" + o.state + "\" is not a state; --list shows them");
  if (!o.state.empty() && o.out.empty() && !o.prepareOnly) return Fail(2, "--state: expected --out FILE.png");
  if (!o.out.empty() && fs::path(o.out).extension() != ".png")
    return Fail(2, "--out " + o.out + ": expected a .png file");
  if ((o.city >= 0) != (o.restaurant >= 0)) return Fail(2, "--city and --restaurant go together");
  if (o.prepareOnly && (o.dataDir.empty() || o.useSave))
    return Fail(2,
                "--prepare-only: expected --data-dir naming an empty folder to keep the save in (and no --use-save)");

  SaveFolder folder;
  std::string error;
  if (!folder.Open(o, error)) return Fail(2, error);
  const std::string contentDir = o.contentDir.empty() ? GameHost::DefaultContentDir() : o.contentDir;
  std::string png;
  if (!o.out.empty()) {
    fs::path out = fs::absolute(o.out);
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    fs::remove(out, ec);
    png = out.string();
  }

  engine::Application::SetIdentity("Snack Town", SNACK_VERSION, "com.mivok.snacktown");
  engine::sdl::DesktopHost* window = nullptr;
  Director director(
      [&window](engine::Scene& scene, const std::string& path) { return window && window->Screenshot(scene, path); });
  std::vector<std::string> opened;
  // The tour's figures after each step and at the end: where the resident memory goes, and how much
  // the desktop renderer's texture caches hold (the largest seen over every frame).
  size_t spriteBytes = 0, textBytes = 0;
  const auto megabytes = [](double kb) { return kb / 1024.0; };
  const auto figures = [&] {
    char line[200];
    std::snprintf(line, sizeof line,
                  "resident %.1f MB (private %.1f, mapped files %.1f), peak %.1f MB; textures held: sprites %.1f MB, "
                  "texts %.1f MB",
                  megabytes(ProcessMemory::ResidentKilobytes()), megabytes(ProcessMemory::AnonymousKilobytes()),
                  megabytes(ProcessMemory::FileKilobytes()), megabytes(ProcessMemory::PeakKilobytes()),
                  static_cast<double>(spriteBytes) / 1048576.0, static_cast<double>(textBytes) / 1048576.0);
    return std::string(line);
  };
  if (o.tour) director.SetAnnotation(figures);
  if (o.tour)
    MemoryTour::AddSteps(director, opened);
  else
    ShotCatalog::AddSteps(o.state, png, director);
  if (!o.useSave) {
    SaveRecipe recipe;
    if (!PrepareSave(o, contentDir, folder.Path(), recipe, error)) return Fail(2, error);
    std::printf("screenshots: %s on city %d, restaurant %d\n", o.tour ? "the memory tour" : o.state.c_str(),
                recipe.city, recipe.restaurant);
    std::fflush(stdout);
  }
  if (o.prepareOnly) {
    std::printf("%s\n", (folder.Path() / std::string(engine::DataDirectory::kStoreFileName)).c_str());
    return 0;
  }

  HostOptions options;
  options.contentDir = contentDir;
  options.dataDir = folder.Path().string();
  options.seed = o.seed;
  options.windowWidth = o.width;
  options.windowHeight = o.height;
  const double maxSeconds = o.maxSeconds > 0.0 ? o.maxSeconds : (o.tour ? 900.0 : 300.0);
  options.frames = static_cast<int64_t>(maxSeconds * 60.0);
  auto onFrame = [&](engine::Scene& scene) {
    if (window) {
      spriteBytes = std::max(spriteBytes, window->Renderer().Sprites().Bytes());
      textBytes = std::max(textBytes, window->Renderer().Texts().Bytes());
    }
    return director.BeforeFrame(scene);
  };
  auto runWindow = [&window](const HostOptions& ho, engine::Scene& scene, const std::function<bool()>& afterFrame) {
    engine::sdl::DesktopHostOptions desktop;
    desktop.width = ho.windowWidth;
    desktop.height = ho.windowHeight;
    desktop.vsync = false;
    // A frame cap makes the host run unpaced: the game still steps 1/60 s a frame, only faster.
    desktop.frames = ho.frames ? static_cast<int>(*ho.frames) : 0;
    engine::sdl::DesktopHost host(desktop);
    std::string hostError;
    if (!host.Init(hostError)) {
      std::fprintf(stderr, "screenshots: cannot open the game window: %s\n", hostError.c_str());
      return 4;
    }
    window = &host;
    bool first = true;
    const int code = host.Run(scene, [&](engine::Scene&) {
      // The host calls this before each step; the previous frame is done by then.
      if (!first && !afterFrame()) host.Quit();
      first = false;
    });
    window = nullptr;
    return code;
  };
  const int code = GameHost::Run(options, onFrame, runWindow);
  if (code != 0) return code;
  if (director.Failed()) return Fail(1, director.Error());
  if (!director.Finished()) return Fail(1, "the run ended before its last step (--max-seconds)");
  if (!png.empty()) std::printf("%s\n", png.c_str());
  if (o.tour) {
    std::printf("screens opened:\n");
    for (const std::string& s : opened) std::printf("  %s\n", s.c_str());
    std::printf("at the end: %s\n", figures().c_str());
    const long peak = ProcessMemory::PeakKilobytes();
    std::printf("peak resident memory (VmHWM): %ld kB = %.1f MB\n", peak, static_cast<double>(peak) / 1024.0);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  Options o;
  CLI::App app{"screenshots: the real game driven by touches to one state, saved as PNG (or the memory tour)"};
  app.add_flag("--list", o.list, "List the states and their file names");
  app.add_option("--state", o.state, "The state to show (see --list)");
  app.add_option("--out", o.out, "The PNG to write")->check(FlagCheck::NotEmpty("a file name"));
  app.add_flag("--tour", o.tour, "The memory tour: the busiest restaurant and every screen once; prints the peak");
  app.add_option("--content-dir", o.contentDir,
                 "Folder of the game content (default: " + GameHost::DefaultContentDir() + ")")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_option("--data-dir", o.dataDir, "Folder of the save to write (and keep); default: a temporary one")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_flag("--use-save", o.useSave, "Play the save already in --data-dir instead of writing one");
  app.add_flag("--prepare-only", o.prepareOnly, "Write the save and stop");
  app.add_option("--city", o.city, "City of the restaurant, from 0 (default: the state's own)")
      ->check(FlagCheck::Whole(0, 1000));
  app.add_option("--restaurant", o.restaurant, "Restaurant in the city, from 0")->check(FlagCheck::Whole(0, 1000));
  app.add_flag("--large-text", o.largeText, "Play with the settings' large text size");
  app.add_option("--seed", o.seed, "Seed of the random numbers (default 7)")
      ->check(FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max()));
  app.add_option("--width", o.width, "Window width in pixels (default 1080)")->check(FlagCheck::Whole(90, 8192));
  app.add_option("--height", o.height, "Window height in pixels (default 1920)")->check(FlagCheck::Whole(160, 8192));
  app.add_option("--max-seconds", o.maxSeconds, "Longest run in game seconds (default 300, tour 900)")
      ->check(FlagCheck::Real(1.0, 36000.0));
  CLI11_PARSE(app, argc, argv);
  return Run(o);
}
