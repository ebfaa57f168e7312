#pragma once
// The audio classes that content names and the sound file kinds; called before content loads (see
// RegisterClass in engine/core/Reflection.h).

namespace engine {

void RegisterAudioTypes();

}  // namespace engine
