/*
 * Binds the text names of upgrade fields to the private members of Upgrade, UpgradeDish and
 * UpgradeSO. UpgradeDish is registered on top of Upgrade, so only its dish type is listed there.
 */
#include "game/data/UpgradeSO.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER_RECORD(Upgrade, void) {
  t.Field("title", &Upgrade::title)
      .Field("des", &Upgrade::des)
      .Field("sprite", &Upgrade::sprite)
      .Field("price", &Upgrade::price)
      .Field("upgradeEnum", &Upgrade::upgradeEnum)
      .Field("value", &Upgrade::value)
      .Field("id", &Upgrade::id)
      .Field("isUpgrade", &Upgrade::isUpgrade);
}

ENGINE_REGISTER_RECORD(UpgradeDish, Upgrade) { t.Field("dishType", &UpgradeDish::dishType); }

ENGINE_REGISTER_ASSET(UpgradeSO, engine::Asset) { t.Field("upgrades", &UpgradeSO::upgrades); }
