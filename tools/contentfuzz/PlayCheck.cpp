/*
 * Plays one restaurant headless from an in-memory save and reports whether a purchase happened in
 * time. The save is prepared first, then the host runs the scene and calls back with it, and the
 * callback moves the clock, looks for a purchase and lets the autoplayer act.
 */
#include "tools/contentfuzz/PlayCheck.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/app/GameHost.h"
#include "game/autoplayer/Autoplayer.h"
#include "game/data/Prefs.h"

int PlayCheck::Run(const std::string& contentDir, const Placement& where, double maxSeconds, uint64_t seed) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  engine::MemoryStore store;
  // City 0, restaurant 0 needs no preparation: the store stays empty and the asset and display
  // name go unused.
  if (where.city != 0 || where.restaurant != 0) {
    // The save of a player who has just opened that restaurant.
    engine::KeyValueStore::SetCurrent(&store);
    Prefs::SetCity(where.city);
    Prefs::SetRestaurant(where.restaurant);
    Prefs::SetRestaurantName(where.name);
    Prefs::OpenRestaurant(where.asset);
    engine::KeyValueStore::SetCurrent(nullptr);
  }
  engine::Clock::Set(1798012800.0);  // 2026-12-23 08:00:00 UTC, as the simulator
  Autoplayer player;
  HostOptions host;
  host.headless = true;
  host.store = &store;
  host.seed = seed;
  host.contentDir = contentDir;

  bool bought = false;
  int64_t before = 0;
  const int code = GameHost::Run(host, [&](engine::Scene& scene) {
    engine::Clock::Advance(host.dt);
    if (scene.FrameCount() == 1) {
      scene.System<engine::AnimationSystem>().SetPosing(false);
      before = Autoplayer::PurchaseSignature();
    }
    // Checked before the autoplayer acts, so a purchase is noticed on a later call than the one
    // that made it.
    if (Autoplayer::PurchaseSignature() != before) {
      bought = true;
      return false;
    }
    player.BeforeFrame(scene);
    return scene.Time() < maxSeconds;
  });
  // A nonzero host code wins over the purchase result.
  if (code != 0) return code;
  return bought ? kPlayable : kNoPurchase;
}
