/*
 * Registers the component classes of the effects layer with the engine's reflection, base classes
 * as well as those derived from them. The list is alphabetical and does not follow inheritance:
 * CookingDoneEffectSpawner, for one, comes before its base EffectSpawner.
 */
#include "game/effects/EffectsTypes.h"

#include "engine/core/Reflection.h"
#include "game/effects/BaseSound.h"
#include "game/effects/CollectGem.h"
#include "game/effects/CollectGemSpawner.h"
#include "game/effects/CollectGold.h"
#include "game/effects/CollectGoldSpawner.h"
#include "game/effects/CollectRewardSpawner.h"
#include "game/effects/CookingDoneEffectSpawner.h"
#include "game/effects/EffectSpawner.h"
#include "game/effects/GetGoldEffect.h"
#include "game/effects/GetGoldEffectSpawner.h"
#include "game/effects/OpenRestaurantEffectSpawner.h"
#include "game/effects/SmokeEffectSpawner.h"
#include "game/effects/SoundManager.h"
#include "game/effects/StarDishSpawner.h"
#include "game/effects/Toast.h"
#include "game/effects/ToastSpawner.h"
#include "game/effects/TouchEffectSpawner.h"
#include "game/effects/UpgradeDishEffectSpawner.h"

// A new effects class that content names needs a line here and its header included above, since
// the template argument must be a declared type. Leaving the line out still compiles, so nothing
// at build time points to the omission.
void RegisterEffectsTypes() {
  engine::RegisterClass<BaseSound>();
  engine::RegisterClass<CollectGem>();
  engine::RegisterClass<CollectGemSpawner>();
  engine::RegisterClass<CollectGold>();
  engine::RegisterClass<CollectGoldSpawner>();
  engine::RegisterClass<CollectRewardSpawner>();
  engine::RegisterClass<CookingDoneEffectSpawner>();
  engine::RegisterClass<EffectSpawner>();
  engine::RegisterClass<GetGoldEffect>();
  engine::RegisterClass<GetGoldEffectSpawner>();
  engine::RegisterClass<OpenRestaurantEffectSpawner>();
  engine::RegisterClass<SmokeEffectSpawner>();
  engine::RegisterClass<SoundManager>();
  engine::RegisterClass<StarDishSpawner>();
  engine::RegisterClass<Toast>();
  engine::RegisterClass<ToastSpawner>();
  engine::RegisterClass<TouchEffectSpawner>();
  engine::RegisterClass<UpgradeDishEffectSpawner>();
}
