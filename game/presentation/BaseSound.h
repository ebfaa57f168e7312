#pragma once
// The reusable audio core: a music channel and effect channels, with the music and effect switches.
// (Minimal for now: the channels land with the sound and settings screens.)
#include "game/core/BaseBehaviour.h"

class BaseSound : public BaseBehaviour {
  ENGINE_REFLECT(BaseSound)
};
