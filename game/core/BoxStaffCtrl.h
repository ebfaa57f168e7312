#pragma once
// A staff box: holds a hired staff member for a rest place reserved when the box appeared. The
// player's tap (camera controller) unpacks it through SpawnStaff.
#include <cstdint>

#include "game/base/BaseBehaviour.h"
#include "game/data/UpgradeEnum.h"

class BoxStaffCtrl : public BaseBehaviour {
  ENGINE_REFLECT(BoxStaffCtrl)

 public:
  ::UpgradeEnum UpgradeEnum() const { return upgradeEnum; }
  void SetUpgradeEnum(::UpgradeEnum v) { upgradeEnum = v; }
  int32_t Position() const { return position; }
  void SetPosition(int32_t v) { position = v; }

  // Hires the boxed staff member at its reserved rest place.
  void SpawnStaff();

 private:
  ::UpgradeEnum upgradeEnum = ::UpgradeEnum::STAFF;
  int32_t position = 0;
};
