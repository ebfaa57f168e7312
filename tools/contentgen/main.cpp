// A look at one restaurant as a player sees it after a while: loads the content, starts the game scene on
// a fresh in-memory save that points at the restaurant (opened, dishes at a level, the first upgrades
// bought), passes the loading screen, lets the game run headless, then draws the world in a window at
// a few camera heights and saves each view as PNG. The generator next to it (generate.py) writes the
// layouts this looks at.
//
//   contentgen --city 0 --restaurant 3 --seconds 60 --level 12 --upgrades 6 --out /tmp/burger
//              [--camera-y 0,6,12] [--content-dir content] [--seed 1]
//   (under a display: scripts/screenshot.sh works, or xvfb-run -a -s "-screen 0 1080x1920x24" ...)
//
// Writes <out>_y<camera>.png per camera height (default: the restaurant's camBot, the middle, camTop).
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameTypes.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/ui/OpenButton.h"

namespace {

struct Options {
  std::string contentDir = "content";
  int city = 0;
  int restaurant = 0;
  double seconds = 45.0;
  int level = 0;
  int upgrades = 0;
  double gold = 0.0;
  std::string cameraYs;
  std::string out = "restaurant";
  uint64_t seed = 1;
  int width = 540;
  int height = 960;
};

// Comma-separated numbers; false when an item is not a number.
bool ParseList(const std::string& text, std::vector<float>& out) {
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    if (item.empty()) continue;
    std::string error;
    const auto v = FlagCheck::ReadReal(item, -1000.0, 1000.0, false, error);
    if (!v) return false;
    out.push_back(static_cast<float>(*v));
  }
  return true;
}

// The save a player would have there: the restaurant current and opened, every dish of its menu at
// `level` (-1 leaves them locked), the first `upgrades` upgrades bought.
void PrepareSave(const Options& o, const RestaurantSO& r) {
  Prefs::SetCity(o.city);
  Prefs::SetRestaurant(o.restaurant);
  Prefs::SetRestaurantName(r.RestaurantName());
  Prefs::OpenRestaurant(r.Name());
  Prefs::SetGold(o.gold);
  for (const Dish& d : r.Dishes()) Prefs::SetLevelDish(d.DishType(), o.level);
  if (!r.Upgrade()) return;
  const auto& list = r.Upgrade()->Upgrades();
  for (size_t i = 0; i < list.size() && static_cast<int>(i) < o.upgrades; ++i)
    if (list[i]) Prefs::SetUpgrade(list[i]->Title() + std::to_string(i), true);
}

int Run(const Options& o) {
  std::vector<float> checked;
  if (!ParseList(o.cameraYs, checked)) {
    std::fprintf(stderr, "contentgen: --camera-y: expected numbers separated by commas, found \"%s\"\n",
                 o.cameraYs.c_str());
    return 2;
  }
  engine::Application::SetIdentity("Snack Town", SNACK_VERSION, "com.mivok.snacktown");
  engine::AssetDatabase assets;
  engine::AssetDatabase::SetCurrent(&assets);
  engine::ContentLoader loader(assets);
  if (!loader.LoadAll(o.contentDir)) {
    std::fprintf(stderr, "Content error: %s\n", loader.Error().ToString().c_str());
    return 2;
  }
  const CitySO* cities = assets.Find<CitySO>("Cities");
  const RestaurantSO* r = cities ? cities->GetRestaurant(o.city, o.restaurant) : nullptr;
  engine::Template* game = assets.Find<engine::Template>("Game");
  if (!r || !game) {
    std::fprintf(stderr, "contentgen: no restaurant %d of city %d (or no game scene) in %s\n", o.restaurant, o.city,
                 o.contentDir.c_str());
    return 2;
  }

  engine::MemoryStore store;
  engine::KeyValueStore::SetCurrent(&store);
  engine::Clock::Set(1798027200.0);
  engine::Random::Seed(o.seed);
  engine::Input::Reset();
  PrepareSave(o, *r);

  engine::sdl::DesktopHostOptions desktop;
  desktop.width = o.width;
  desktop.height = o.height;
  desktop.audio = false;
  engine::sdl::DesktopHost host(desktop);
  std::string error;
  if (!host.Init(error)) {
    std::fprintf(stderr, "contentgen: cannot open a window: %s\n", error.c_str());
    return 4;
  }

  int exitCode = 0;
  {
    engine::Scene scene;
    scene.InstantiateRoots(game->Roots());
    engine::Application::SetFocus(true, true);
    const double dt = 1.0 / 60.0;
    // The loading screen takes a few seconds: bought upgrades are replayed (staff hired at once) before
    // the tap.
    for (int i = 0; i < 90; ++i) scene.Step(dt);
    TapToPlayButton::OnLoadingDone.Raise();
    const int frames = static_cast<int>(std::lround(o.seconds / dt));
    for (int i = 0; i < frames; ++i) {
      scene.Step(dt);
      engine::Input::BeginFrame();
    }

    std::vector<float> ys;
    ParseList(o.cameraYs, ys);
    if (ys.empty()) {
      ys = {r->CamBot()};
      if (r->CamTop() > r->CamBot()) ys.insert(ys.end(), {(r->CamBot() + r->CamTop()) / 2.0f, r->CamTop()});
    }
    engine::SceneObject* camera = scene.FindWithTag("MainCamera");
    for (float y : ys) {
      if (camera) camera->SetPosition({0.0f, y, camera->Position().z});
      char name[64];
      std::snprintf(name, sizeof name, "_y%.1f.png", static_cast<double>(y));
      const std::string path = o.out + name;
      if (host.Screenshot(scene, path))
        std::printf("%s\n", path.c_str());
      else
        exitCode = 1;
    }
  }
  engine::KeyValueStore::SetCurrent(nullptr);
  engine::AssetDatabase::SetCurrent(nullptr);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  Options o;
  CLI::App app{"Runs one restaurant for a while and saves what the camera sees at a few heights."};
  app.add_option("--content-dir", o.contentDir, "Content folder (default: content)")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_option("--city", o.city, "City index, from 0")->check(FlagCheck::Whole(0, 1000));
  app.add_option("--restaurant", o.restaurant, "Restaurant index in the city, from 0")
      ->check(FlagCheck::Whole(0, 1000));
  app.add_option("--seconds", o.seconds, "Game time to run before looking (default 45)")
      ->check(FlagCheck::Real(0.0, 3600.0));
  app.add_option("--level", o.level, "Saved level of every dish of the menu (-1 locked; default 0)")
      ->check(FlagCheck::Whole(-1, 10000));
  app.add_option("--upgrades", o.upgrades, "Number of upgrades already bought, from the top of the list")
      ->check(FlagCheck::Whole(0, 1000));
  app.add_option("--gold", o.gold, "Gold held at the start")->check(FlagCheck::Real(0, 1e300));
  app.add_option("--camera-y", o.cameraYs, "Camera heights, comma separated (default: camBot, middle, camTop)");
  app.add_option("--out", o.out, "Path prefix of the PNG files")->check(FlagCheck::NotEmpty("a path prefix"));
  app.add_option("--seed", o.seed, "Random seed (default 1)")
      ->check(FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max()));
  app.add_option("--window-width", o.width, "Window width (default 540)")->check(FlagCheck::Whole(90, 4096));
  app.add_option("--window-height", o.height, "Window height (default 960)")->check(FlagCheck::Whole(160, 4096));
  CLI11_PARSE(app, argc, argv);
  return Run(o);
}
