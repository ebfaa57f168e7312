#pragma once
// Effect pool of the dish panel: "UpgradeDishEffect" for a level bought (0.5 s), "UpStarEffect" for a
// level that reaches a new star (1 s). Each is given back only if it is still active when its time ends.
#include <string_view>

#include "game/effects/EffectSpawner.h"

class UpgradeDishEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(UpgradeDishEffectSpawner)

 public:
  static constexpr std::string_view UpgradeDishEffect = "UpgradeDishEffect";
  static constexpr std::string_view UpStarEffect = "UpStarEffect";

  static UpgradeDishEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  // nullptr when the template is missing.
  engine::SceneObject* SpawnUpgrade(engine::Vec3 position);
  engine::SceneObject* SpawnUpStar(engine::Vec3 position);

 private:
  static engine::Ref<UpgradeDishEffectSpawner> instance;
};
