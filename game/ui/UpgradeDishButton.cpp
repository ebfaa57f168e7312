#include "game/ui/UpgradeDishButton.h"

#include "engine/core/Fields.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/effects/UpgradeDishEffectSpawner.h"
#include "game/effects/VibrationUtils.h"
#include "game/ui/UIDishInfo.h"

ENGINE_REGISTER_COMPONENT(UpgradeDishButton, BaseButton) {
  t.Field("uiDishInfo", &UpgradeDishButton::uiDishInfo).Field("max", &UpgradeDishButton::max);
}

UIDishInfo* UpgradeDishButton::Panel() const { return uiDishInfo.Get(); }

void UpgradeDishButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!uiDishInfo)
    if (engine::SceneObject* panel = FindParentByName("UIInfoDish")) uiDishInfo = panel->GetComponent<UIDishInfo>();
  if (!max) max = FindChildByName("MaxImage");
}

void UpgradeDishButton::OnClick() {
  UIDishInfo* panel = uiDishInfo.Get();
  if (!panel || !panel->CanUpgrade()) return;
  // One level, or the panel's amount: level after level, each raising OnUpgradeDish as a single
  // purchase does. A single level is guarded by the interactable state; every further one is bought
  // only while the gold still covers it.
  const GoldCtrl* gold = GoldCtrl::Instance();
  const BulkBuyPlan plan = panel->Plan(gold ? gold->Value() : 0.0);
  const int32_t levels = plan.affordable ? plan.levels : 1;
  bool star = false;
  for (int32_t i = 0; i < levels; ++i) {
    if (i > 0) {
      if (OnUpgradeDish.HasSubscribers()) OnUpgradeDish.Raise();  // for the level before
      const DishCtrl* dish = panel->Dish();
      if (!panel->CanUpgrade() || !dish || !gold || !dish->CanUnlockOrUpgrade(gold->Value())) break;
    }
    star = panel->Upgrade() || star;
  }
  if (star) VibrationUtils::Vibration();  // a level that earns a star is felt as well as seen
  if (UpgradeDishEffectSpawner* effects = UpgradeDishEffectSpawner::Instance()) {
    const engine::SceneObject* at = panel->EffectPosition();
    const engine::Vec3 position = at ? at->Position() : panel->Object()->Position();
    if (star)
      effects->SpawnUpStar(position);
    else
      effects->SpawnUpgrade(position);
  }
  if (OnUpgradeDish.HasSubscribers()) OnUpgradeDish.Raise();  // for the last level
}
