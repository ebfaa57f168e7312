/*
 * Waits for the loading screen to finish, then turns the stored reason and the newest backup into
 * one confirmation popup. The reason lives in the engine context rather than in the component, so
 * SetReason needs no instance. Offer uses the reason up, which is what limits the offer to one.
 */
#include "game/ui/BackupOfferCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Fields.h"
#include "engine/store/StoreBackup.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/ui/BackupPopup.h"
#include "game/ui/ConfirmSavePopup.h"

ENGINE_REGISTER_COMPONENT(BackupOfferCtrl, BaseBehaviour) {}

namespace {
// Kept in the engine context: set by the host for its run.
struct ReasonHolder {
  std::string reason;
};
std::string& ReasonSlot() { return engine::EngineContext::Current().Get<ReasonHolder>().reason; }
}  // namespace

void BackupOfferCtrl::SetReason(std::string reason) { ReasonSlot() = std::move(reason); }
const std::string& BackupOfferCtrl::Reason() { return ReasonSlot(); }

void BackupOfferCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  // A frame later, so the offer comes above the popups the loading screen's end opens.
  Listen(TapToPlayButton::OnLoadingDone, [this] { Schedule(0.0, [this] { Offer(); }); });
}

bool BackupOfferCtrl::Offer() {
  const engine::StoreBackup* backups = engine::StoreBackup::Current();
  // The reason is kept when there is no backup, so a later call can still make the offer.
  if (ReasonSlot().empty() || !backups || backups->Copies().empty()) return false;
  const engine::StoreBackup::Copy& newest = backups->Copies().front();
  const std::string question = ReasonSlot() + " Go back to the latest backup, from " +
                               BackupPopup::Age(engine::Clock::UtcNowSeconds() - newest.utcSeconds) + "?";
  // Cleared only after question has copied it, and before the popup is requested, so it is used up
  // even if none opens.
  ReasonSlot().clear();
  return ConfirmSavePopup::Offer("RESTORE BACKUP", question, newest.entries,
                                 "the backup '" + newest.path.string() + "'", "RESTORE", "START OVER") != nullptr;
}
