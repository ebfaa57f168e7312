#pragma once
// The home overlay's map entry: shows the map of the current city.
#include "game/ui/BaseButton.h"

class MapButton : public BaseButton {
  ENGINE_REFLECT(MapButton)

 public:
  void OnClick() override;
};
