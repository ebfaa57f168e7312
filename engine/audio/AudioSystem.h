#pragma once
// Keeps the audio device's clock in step with the scene: at the start of every frame the device is told
// how much real time passed. Created by the first AudioSource that becomes active in the scene.
namespace engine {

class Scene;

class AudioSystem {
 public:
  explicit AudioSystem(Scene& scene);
};

}  // namespace engine
