#pragma once
// One restaurant on the map. Its place among its siblings (k) decides its state: unlocked when the
// saved restaurant index is k or more (reached), locked otherwise.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/base/BaseBehaviour.h"

class RestaurantSO;

class RestaurantItem : public BaseBehaviour {
  ENGINE_REFLECT(RestaurantItem)

 public:
  // Fills what the content left empty: "Unlock", "Lock", "Thumb", and `nameText` = every active
  // text label of the item at creation.
  void LoadComponents() override;
  // Also before this item's own creation hook has run (it then takes its parts first).
  void BindData(RestaurantSO* restaurant);

  engine::SceneObject* UnlockGo() const { return unlockGo.Get(); }
  engine::SceneObject* LockGo() const { return lockGo.Get(); }
  engine::Image* Image() const { return image.Get(); }
  const std::vector<engine::Ref<engine::Text>>& NameText() const { return nameText; }

 private:
  engine::ObjectRef unlockGo;
  engine::ObjectRef lockGo;
  std::vector<engine::Ref<engine::Text>> nameText;
  engine::Ref<engine::Image> image;
};
