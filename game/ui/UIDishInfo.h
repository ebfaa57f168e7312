#pragma once
// The dish information panel. (Minimal for now: lands with the screens.)
#include "game/core/BaseBehaviour.h"

class UIDishInfo : public BaseBehaviour {
  ENGINE_REFLECT(UIDishInfo)
};
