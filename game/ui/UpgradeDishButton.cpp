#include "game/ui/UpgradeDishButton.h"

#include "engine/content/FieldTraits.h"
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
  const bool star = panel->Upgrade();
  if (star) VibrationUtils::Vibration();  // a level that earns a star is felt as well as seen
  if (UpgradeDishEffectSpawner* effects = UpgradeDishEffectSpawner::Instance()) {
    const engine::SceneObject* at = panel->EffectPosition();
    const engine::Vec3 position = at ? at->Position() : panel->Object()->Position();
    if (star)
      effects->SpawnUpStar(position);
    else
      effects->SpawnUpgrade(position);
  }
  if (OnUpgradeDish.HasSubscribers()) OnUpgradeDish.Raise();
}
