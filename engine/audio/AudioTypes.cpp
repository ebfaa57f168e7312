/*
 * Registers the audio component and sound file kinds so that content can use them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterClass<AudioSource>();
  AudioClip::RegisterFileKinds();
}

}  // namespace engine
