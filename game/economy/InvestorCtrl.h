#pragma once
// The investor character: each time it arrives (becomes active) it draws what it offers — gems when
// the vault's investor-gem chance is greater than a draw of 0..99, else gold — and shows the matching
// sign ("Gold" or "Gem" below it). Leaving hides both; the kind stays readable for the tap that
// opens the popup.
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/economy/InvestorType.h"

class InvestorCtrl : public BaseBehaviour {
  ENGINE_REFLECT(InvestorCtrl)

 public:
  // `gold`, `gem`: the descendants "Gold", "Gem".
  void LoadComponents() override;
  void OnActivated() override;
  void OnDeactivated() override;

  ::InvestorType InvestorType() const { return investorType; }
  void SetInvestorType(::InvestorType v) { investorType = v; }
  engine::SceneObject* Gold() const { return gold.Get(); }
  engine::SceneObject* Gem() const { return gem.Get(); }

 private:
  engine::ObjectRef gold;
  engine::ObjectRef gem;
  ::InvestorType investorType = ::InvestorType::GOLD;
};
