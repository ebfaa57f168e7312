/*
 * Runs the current ad network's Update from a scene frame hook.
 */
#include "engine/ads/AdEventPump.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Scene.h"

namespace engine {

AdEventPump::AdEventPump(Scene& scene) {
  // Looked up on each run, so a network set later is picked up without a new hook.
  scene.AddFrameHook([](Scene& s) { AdNetwork::Current().Update(s.RealDeltaTime()); });
}

void AdEventPump::Attach(Scene& scene) { scene.System<AdEventPump>(); }

}  // namespace engine
