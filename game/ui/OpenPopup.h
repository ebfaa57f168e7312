#pragma once
// The ceremony of a newly reached restaurant. (Minimal for now: lands with the screens.)
#include <string_view>

#include "game/ui/BasePopup.h"

namespace engine {
class Sprite;
}

class OpenPopup : public BasePopup {
  ENGINE_REFLECT(OpenPopup)

 public:
  PopupName GetName() const override { return PopupName::OPEN; }
  void SetRestaurent(std::string_view name, engine::Sprite* sprite);
};
