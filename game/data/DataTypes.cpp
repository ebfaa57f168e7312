/*
 * Passes the data classes to the engine's reflection, one RegisterClass call per type, covering
 * both the assets and the plain records such as Conversation and City.
 */
#include "game/data/DataTypes.h"

#include "engine/core/Reflection.h"
#include "game/data/CitySO.h"
#include "game/data/ConversationSO.h"
#include "game/data/Dish.h"
#include "game/data/RestaurantSO.h"
#include "game/data/ScalarAssets.h"
#include "game/data/StarSO.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"

// A new class that content names needs its own call here, and its header included above, since the
// type is a template argument.
void RegisterDataTypes() {
  engine::RegisterClass<Conversation>();
  engine::RegisterClass<ConversationSO>();
  engine::RegisterClass<Dish>();
  engine::RegisterClass<RestaurantSO>();
  engine::RegisterClass<City>();
  engine::RegisterClass<CitySO>();
  engine::RegisterClass<BooleanAsset>();
  engine::RegisterClass<FloatAsset>();
  engine::RegisterClass<IntegerAsset>();
  engine::RegisterClass<StarSO>();
  engine::RegisterClass<Upgrade>();
  engine::RegisterClass<UpgradeDish>();
  engine::RegisterClass<UpgradeSO>();
  engine::RegisterClass<ValueUpgradeVault>();
  engine::RegisterClass<VaultSO>();
}
