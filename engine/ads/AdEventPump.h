#pragma once
// Delivers the current ad network's events once a frame, in the scene's frame-hook phase (step 4),
// on real time (ads do not slow down with the game). Attach it to a scene once; attaching again is
// a no-op.
namespace engine {

class Scene;

class AdEventPump {
 public:
  explicit AdEventPump(Scene& scene);
  static void Attach(Scene& scene);
};

}  // namespace engine
