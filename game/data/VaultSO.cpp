/*
 * Binds the names of a vault item's fields to its members. The price and value pair is registered
 * as a record of its own because the item's "vaults" list holds such pairs.
 */
#include "game/data/VaultSO.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER_RECORD(ValueUpgradeVault, void) {
  t.Field("priceUpgrade", &ValueUpgradeVault::priceUpgrade).Field("value", &ValueUpgradeVault::value);
}

ENGINE_REGISTER_ASSET(VaultSO, engine::Asset) {
  t.Field("title", &VaultSO::title)
      .Field("sprite", &VaultSO::sprite)
      .Field("description", &VaultSO::description)
      .Field("shortDescription", &VaultSO::shortDescription)
      .Field("upgradeText", &VaultSO::upgradeText)
      .Field("vaults", &VaultSO::vaults)
      .Field("level", &VaultSO::level);
}
