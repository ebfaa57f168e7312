#pragma once
// One vault item: a permanent gem-bought bonus with levels. Entry i of `vaults` describes level i:
// entry 0 is the value while locked, entry i's price is what going from level i − 1 to i costs. The
// asset name (not the title) names the item in saved state.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

namespace engine {
class Sprite;
}

class ValueUpgradeVault {
  ENGINE_REFLECT(ValueUpgradeVault)

 public:
  ValueUpgradeVault() = default;
  ValueUpgradeVault(float priceUpgrade_, float value_) : priceUpgrade(priceUpgrade_), value(value_) {}
  float PriceUpgrade() const { return priceUpgrade; }
  void SetPriceUpgrade(float v) { priceUpgrade = v; }
  float Value() const { return value; }
  void SetValue(float v) { value = v; }

 private:
  float priceUpgrade = 0.0f;
  float value = 0.0f;
};

class VaultSO : public engine::Asset {
  ENGINE_REFLECT(VaultSO)

 public:
  const std::string& Title() const { return title; }
  void SetTitle(std::string v) { title = std::move(v); }
  engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(engine::Sprite* v) { sprite = v; }
  const std::string& Description() const { return description; }
  void SetDescription(std::string v) { description = std::move(v); }
  const std::string& ShortDescription() const { return shortDescription; }
  void SetShortDescription(std::string v) { shortDescription = std::move(v); }
  const std::string& UpgradeText() const { return upgradeText; }
  void SetUpgradeText(std::string v) { upgradeText = std::move(v); }
  const std::vector<ValueUpgradeVault>& Vaults() const { return vaults; }
  void SetVaults(std::vector<ValueUpgradeVault> v) { vaults = std::move(v); }
  int32_t Level() const { return level; }
  void SetLevel(int32_t v) { level = v; }

  bool IsMaxLevel() const { return level >= static_cast<int32_t>(vaults.size()) - 1; }

 private:
  std::string title;
  engine::Sprite* sprite = nullptr;
  std::string description;
  std::string shortDescription;
  std::string upgradeText;
  std::vector<ValueUpgradeVault> vaults;
  int32_t level = 0;
};
