#pragma once
// The list of backups (StoreBackup::Current()), newest first: one row per copy with when it was taken
// and what it holds (restaurant, gold, gems); a tap on a row asks before going back to it
// (RestoreBackupButton, ConfirmSavePopup). The rows are the descendants "Row0", "Row1", … of the
// template; each shows its copy in its descendants "WhenText" and "WhatText", and rows without a copy
// are hidden; a "Thumb" image shows the picture of the copy's restaurant. "EmptyText" shows while there is no copy at
// all. The list is read each time the popup is shown, and a row keeps the copy it showed even if a new backup arrives
// meanwhile.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "engine/store/StoreBackup.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Sprite;
}

class BackupPopup : public BasePopup {
  ENGINE_REFLECT(BackupPopup)

 public:
  static constexpr int kMaxRows = 8;

  PopupName GetName() const override { return PopupName::BACKUP; }
  void LoadComponents() override;
  void OnActivated() override;

  // The copy row `index` shows; null when it shows none.
  const engine::StoreBackup::Copy* CopyAt(int index) const;
  // "just now", "12 min ago", "3 h ago", "2 days ago".
  static std::string Age(double seconds);
  void Refresh();
  // The picture of the restaurant the entries are set in (nothing when it is not in the content).
  static engine::Sprite* PictureOf(const engine::StoreMap& entries);

 private:
  std::vector<engine::ObjectRef> rows_;
  engine::ObjectRef emptyText;
  std::vector<engine::StoreBackup::Copy> shown_;
};
