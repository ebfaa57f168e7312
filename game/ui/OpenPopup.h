#pragma once
// The ceremony of a newly reached restaurant: its name and picture, and one button that opens it for
// customers. Every activation records the current restaurant (GameManager's definition, by asset
// name, as the simulation tests it) as opened in saved state, so a player who quits while the popup is
// up finds the restaurant open next time.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Sprite;
}

class OpenPopup : public BasePopup {
  ENGINE_REFLECT(OpenPopup)

 public:
  PopupName GetName() const override { return PopupName::OPEN; }
  // Must be answered (or runs a step): back and an outside tap leave it alone.
  bool Closable() const override { return false; }

  // Unset references: the descendants "Title" (text) and "Image" (image).
  void LoadComponents() override;
  void OnActivated() override;

  // Shows `name` and `sprite` (called right after ShowPopup(OPEN)).
  void SetRestaurent(std::string_view name, engine::Sprite* sprite);

  engine::Text* Title() const { return title.Get(); }
  engine::Image* Image() const { return image.Get(); }

 private:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> image;
};
