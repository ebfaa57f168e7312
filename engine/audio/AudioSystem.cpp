#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"

namespace engine {

AudioSystem::AudioSystem(Scene& scene) {
  // Early, before any component can start a sound this frame: a one-shot started now is timed from now.
  scene.AddEarlyFrameHook([](Scene& s) { AudioDevice::Current().Update(s.RealDeltaTime()); });
}

}  // namespace engine
