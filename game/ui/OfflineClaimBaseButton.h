#pragma once
// Base of the two offline claim buttons: `offlinePopup` is the OfflinePopup of the nearest ancestor
// named "OfflinePopup".
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"

#include "game/ui/OfflinePopup.h"

class OfflineClaimBaseButton : public BaseButton {
  ENGINE_REFLECT(OfflineClaimBaseButton)

 public:
  void LoadComponents() override;
  // Pays the offer (twice it when `x2`): the gold flies from the popup into the wallet, the popup
  // hides and the saved away-time is cleared.
  void Claim(bool x2);

  ::OfflinePopup* OfflinePopup() const { return offlinePopup.Get(); }

 protected:
  engine::Ref<::OfflinePopup> offlinePopup;
};
