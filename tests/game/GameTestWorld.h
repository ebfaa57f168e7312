#pragma once
// A headless game world for tests: an in-memory store, an asset database, a content loader and a scene,
// all set as "current" for the game code, with the clock frozen and the random numbers seeded. Build
// content with Load()/LoadFolder(), call Finish(), then Start() the scene (or instantiate what you need).
//
//   GameTestWorld w;
//   w.Load("data", "Cities", R"({"class": "CitySO", ...})");
//   ASSERT_TRUE(w.Finish()) << w.Error();
//   w.StartScene("Game");   // a scene template, instantiated with its lifecycle
//   w.Run(60);              // 60 frames of 1/60 s
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"

class GameTestWorld {
 public:
  // 2026-12-23 12:00:00 UTC: a fixed, ordinary moment.
  static constexpr double kStartClock = 1798027200.0;

  GameTestWorld() {
    engine::KeyValueStore::SetCurrent(&store);
    engine::AssetDatabase::SetCurrent(&assets);
    engine::Clock::Set(kStartClock);
    engine::Random::Seed(1);
    engine::Input::Reset();
    engine::Application::SetFocus(true);
  }
  ~GameTestWorld() {
    scene.reset();
    engine::AssetDatabase::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
  }
  GameTestWorld(const GameTestWorld&) = delete;
  GameTestWorld& operator=(const GameTestWorld&) = delete;

  bool Load(std::string_view kind, std::string_view name, std::string_view json) {
    return loader.LoadText(kind, name, json);
  }
  // Loads a whole content folder (e.g. "content" or "tests/content/basic").
  bool LoadFolder(const std::string& dir) { return loader.LoadAll(dir); }
  bool Finish() { return loader.Finish(); }
  std::string Error() const { return loader.Error().ToString(); }

  engine::Scene& Scene() {
    if (!scene) scene = std::make_unique<engine::Scene>();
    return *scene;
  }
  // Instantiates a scene template (several roots) and sends the launch focus notification, as the host.
  bool StartScene(std::string_view sceneTemplate) {
    engine::Template* t = assets.Find<engine::Template>(sceneTemplate);
    if (!t) return false;
    Scene().InstantiateRoots(t->Roots());
    engine::Application::SetFocus(true, true);
    return true;
  }
  void Run(int frames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) {
      Scene().Step(dt);
      engine::Input::BeginFrame();
    }
  }
  // Runs frames until `seconds` of game time have passed.
  void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
    const double end = Scene().Time() + seconds - 1e-9;
    while (Scene().Time() < end) Run(1, dt);
  }
  // Ends this scene and starts a fresh one on the same saved state (a restart of the game).
  void Restart() {
    engine::Application::SetFocus(false);
    scene.reset();
    engine::Application::SetFocus(true);
  }

  engine::MemoryStore store;
  engine::AssetDatabase assets;
  engine::ContentLoader loader{assets};
  std::unique_ptr<engine::Scene> scene;
};
