#pragma once
// Keeps the shop's panel inside the device's safe area; adds nothing to the engine's fitter.
#include "engine/ui/SafeArea.h"

class ShopSafeArea : public engine::SafeArea {
  ENGINE_REFLECT(ShopSafeArea)
};
