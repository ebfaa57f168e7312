#pragma once
// The home overlay's button that opens the boost details; its label is the boost caption.
// (Minimal for now: the button's behaviour lands with the screens.)
#include "game/core/BaseBehaviour.h"

class DetailBoostButton : public BaseBehaviour {
  ENGINE_REFLECT(DetailBoostButton)
};
