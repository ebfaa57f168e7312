/*
 * A press looks up the row's copy in the enclosing backup popup and hands its entries to the save
 * confirmation, which puts the question; nothing is restored here.
 */
#include "game/ui/RestoreBackupButton.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "game/ui/BackupPopup.h"
#include "game/ui/ConfirmSavePopup.h"

// A row whose content leaves the index out asks for copy 0.
ENGINE_REGISTER_COMPONENT(RestoreBackupButton, BaseButton) { t.Field("index", &RestoreBackupButton::index); }

void RestoreBackupButton::OnClick() {
  // The row must sit below an object named "BackupPopup" that carries the component; it is looked
  // up on each press.
  engine::SceneObject* o = FindParentByName("BackupPopup");
  const BackupPopup* popup = o ? o->GetComponent<BackupPopup>() : nullptr;
  const engine::StoreBackup::Copy* copy = popup ? popup->CopyAt(index) : nullptr;
  // Covers a missing popup as well as a row with no copy behind it: the press does nothing.
  if (!copy) return;
  // Both times are UTC seconds, so a changed time zone does not alter the age: a copy from 1000
  // pressed at 4600 is 3600 seconds old.
  const std::string age = BackupPopup::Age(engine::Clock::UtcNowSeconds() - copy->utcSeconds);
  ConfirmSavePopup::Offer("RESTORE BACKUP",
                          "Go back to the backup from " + age + "? Your game now is kept as a backup.", copy->entries,
                          "the backup '" + copy->path.string() + "'", "RESTORE", "KEEP MINE");
}
