#pragma once
// After a launch on which the save could not be used (set aside as damaged, or refused), offers the
// newest backup once the player has passed the loading screen: the confirmation popup says what
// happened and what the backup holds. Offered once per launch; the host gives the reason.
#include <string>

#include "game/base/BaseBehaviour.h"

class BackupOfferCtrl : public BaseBehaviour {
  ENGINE_REFLECT(BackupOfferCtrl)

 public:
  // One sentence for the player ("Your save could not be read, so it was set aside."); empty: none.
  static void SetReason(std::string reason);
  static const std::string& Reason();

  void OnActivated() override;
  // Shows the offer now when there is a reason and a backup; false otherwise.
  bool Offer();
};
