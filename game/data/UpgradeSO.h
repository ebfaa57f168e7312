#pragma once
// A restaurant's list of upgrades, in the order of the upgrade screen (the position is part of ids).
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "game/data/Upgrade.h"

class UpgradeSO : public engine::Asset {
  ENGINE_REFLECT(UpgradeSO)

 public:
  std::vector<std::unique_ptr<::Upgrade>>& Upgrades() { return upgrades; }
  const std::vector<std::unique_ptr<::Upgrade>>& Upgrades() const { return upgrades; }
  // Authoring operations: append an empty entry.
  void AddUpgrade() { upgrades.push_back(std::make_unique<::Upgrade>()); }
  void AddUpgradeDish() { upgrades.push_back(std::make_unique<::UpgradeDish>()); }

 private:
  std::vector<std::unique_ptr<::Upgrade>> upgrades;
};
