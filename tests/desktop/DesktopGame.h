#pragma once
// The real game in the real desktop window host, on SDL's offscreen video driver (set by CTest): the
// content of content/, a save in memory that has the given restaurant opened with its first dish
// bought and the tutorials behind it, the frame loop of engine::sdl::DesktopHost unpaced (a scripted
// run of at most `maxFrames` frames), and a script called after every stepped frame with the frame's
// number (1 = the first). Window events are fed the way SDL delivers them: pushed on SDL's queue,
// which the host's loop reads.
//
//   DesktopGame game;
//   game.restaurant = 1;
//   ASSERT_EQ(game.Run([&](engine::Scene& scene, int frame) { ...; return frame < 600; }), 0);
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/backends/sdl/DesktopHost.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/store/MemoryStore.h"
#include "game/app/GameHost.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/presentation/TapToPlayButton.h"

class DesktopGame {
 public:
  // 2026-12-23 12:00:00 UTC.
  static constexpr double kStartClock = 1798027200.0;

  int restaurant = 0;
  int width = 540;
  int height = 960;
  int maxFrames = 20000;
  // Seconds of boost saved before the start (resumed by the loading tap).
  float savedBoost = 0.0f;
  // The store the game runs on, when not `store` itself (one that passes to `store`, to watch it).
  engine::KeyValueStore* runOn = nullptr;

  ~DesktopGame() { engine::KeyValueStore::SetCurrent(nullptr); }

  // Runs the game until `script` returns false (or maxFrames). The loading screen is tapped away at
  // frame 2. Returns the host's exit code.
  int Run(const std::function<bool(engine::Scene&, int)>& script) {
    engine::Clock::Set(kStartClock);
    engine::KeyValueStore::SetCurrent(&store);
    if (!PrepareSave()) return -1;
    engine::KeyValueStore::SetCurrent(runOn ? runOn : &store);
    HostOptions options;
    options.store = runOn ? runOn : &store;
    options.seed = 5;
    options.windowWidth = width;
    options.windowHeight = height;
    options.frames = maxFrames;
    int frame = 0;
    auto onFrame = [&](engine::Scene& scene) {
      ++frame;
      if (frame == 2)
        if (TapToPlayButton* tap = scene.FindObjectOfType<TapToPlayButton>(true)) tap->OnClick();
      return script(scene, frame);
    };
    auto window = [&](const HostOptions& ho, engine::Scene& scene, const std::function<bool()>& afterFrame) {
      engine::sdl::DesktopHostOptions desktop;
      desktop.width = ho.windowWidth;
      desktop.height = ho.windowHeight;
      desktop.frames = ho.frames ? static_cast<int>(*ho.frames) : 0;
      desktop.audio = false;
      desktop.vsync = false;
      engine::sdl::DesktopHost host(desktop);
      std::string error;
      if (!host.Init(error)) {
        ADD_FAILURE() << "no window: " << error;
        return 4;
      }
      host_ = &host;
      bool first = true;
      const int code = host.Run(scene, [&](engine::Scene&) {
        if (!first && !afterFrame()) host.Quit();
        first = false;
      });
      host_ = nullptr;
      return code;
    };
    return GameHost::Run(options, onFrame, window);
  }

  // Puts a window event on SDL's queue, for the host's loop to read.
  void PushWindowEvent(Uint8 what) const { PushWindowEvent(WindowId(), what); }
  // The same from another thread after `ms` of real time, once `before` has run there (SDL's queue
  // orders the two: the event is read after whatever `before` did).
  void PushWindowEventLater(Uint8 what, Uint32 ms, std::function<void()> before = {}) {
    later_ = {WindowId(), what, std::move(before)};
    SDL_AddTimer(ms, &DesktopGame::Later, &later_);
  }
  // A key press and release on SDL's queue (Escape: the desktop's back).
  void PushKey(SDL_Keycode key) const {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = WindowId();
      e.key.keysym.sym = key;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
  }
  // A left click at a screen point (pixels, y up, as the game's screen) on SDL's queue.
  void PushClick(float x, float yUp) const {
    const int wx = static_cast<int>(x * static_cast<float>(width) / static_cast<float>(engine::Screen::Width()));
    const int wy = static_cast<int>((static_cast<float>(engine::Screen::Height()) - yUp) * static_cast<float>(height) /
                                    static_cast<float>(engine::Screen::Height()));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = WindowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = wx;
      e.button.y = wy;
      SDL_PushEvent(&e);
    }
  }
  // Resizes the window as a person dragging its corner (or a phone turning) would.
  void Resize(int w, int h) const {
    if (host_) SDL_SetWindowSize(host_->Window().Window(), w, h);
  }

  engine::MemoryStore store;

 private:
  struct Pending {
    Uint32 window = 0;
    Uint8 what = 0;
    std::function<void()> before;
  };
  static void PushWindowEvent(Uint32 window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  static Uint32 Later(Uint32, void* param) {
    auto* p = static_cast<Pending*>(param);
    if (p->before) p->before();
    PushWindowEvent(p->window, p->what);
    return 0;
  }
  Uint32 WindowId() const { return host_ ? SDL_GetWindowID(host_->Window().Window()) : 0; }

  bool PrepareSave() {
    engine::AssetDatabase assets;
    engine::AssetDatabase::SetCurrent(&assets);
    engine::ContentLoader loader(assets);
    const bool loaded = loader.LoadAll(GameHost::DefaultContentDir());
    engine::AssetDatabase::SetCurrent(nullptr);
    const CitySO* cities = loaded ? assets.Find<CitySO>("Cities") : nullptr;
    const RestaurantSO* r = cities ? cities->GetRestaurant(0, restaurant) : nullptr;
    if (!r || r->Dishes().empty()) {
      ADD_FAILURE() << "no restaurant " << restaurant << ": " << loader.Error().ToString();
      return false;
    }
    Prefs::SetCity(0);
    Prefs::SetRestaurant(restaurant);
    Prefs::SetRestaurantName(r->RestaurantName());
    Prefs::OpenRestaurant(r->Name());
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    Prefs::SetLevelDish(r->Dishes()[0].DishType(), 4);
    Prefs::SetGold(20.0 * r->Dishes()[0].UnlockPrice() + 50.0);
    if (savedBoost > 0.0f) Prefs::SetCurrentTimeBoost(savedBoost);
    return true;
  }

  engine::sdl::DesktopHost* host_ = nullptr;
  Pending later_;
};
