/*
 * Copies the backup list into shown_ on each activation and fills the rows from that copy. Row i
 * and shown_[i] belong together, so CopyAt answers with what the rows were filled from, not with
 * the current backup list. LoadComponents must have gathered rows_ first, since their number caps
 * how many copies are kept. Age and PictureOf are static and use no popup state.
 */
#include "game/ui/BackupPopup.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/render/Image.h"
#include "game/core/GameManager.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/SaveSummary.h"

ENGINE_REGISTER_COMPONENT(BackupPopup, BasePopup) { t.Field("emptyText", &BackupPopup::emptyText); }

void BackupPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!emptyText) emptyText = FindChildByName("EmptyText");
  rows_.clear();
  // A missing name leaves no gap in rows_: without Row2, Row3 takes index 2.
  for (int i = 0; i < kMaxRows; ++i)
    if (engine::SceneObject* row = FindChildByName("Row" + std::to_string(i))) rows_.emplace_back(row);
}

void BackupPopup::OnActivated() {
  BasePopup::OnActivated();
  Refresh();
}

std::string BackupPopup::Age(double seconds) {
  // A clock set back gives a negative age, which counts as just now.
  const double s = std::max(0.0, seconds);
  if (s < 90) return "just now";
  // Tests the rounded minutes, so 3569 s reads 59 min ago and 3570 s goes on to 1 h ago, never 60
  // min ago.
  if (std::lround(s / 60) < 60) return std::to_string(static_cast<int>(std::lround(s / 60))) + " min ago";
  if (s < 36 * 3600) return std::to_string(static_cast<int>(std::lround(s / 3600))) + " h ago";
  // Reached from 36 hours on: 129600 s is 1.5 days, which rounds to 2.
  const int days = static_cast<int>(std::lround(s / 86400));
  return std::to_string(days) + (days == 1 ? " day ago" : " days ago");
}

const engine::StoreBackup::Copy* BackupPopup::CopyAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= shown_.size()) return nullptr;
  return &shown_[static_cast<size_t>(index)];
}

engine::Sprite* BackupPopup::PictureOf(const engine::StoreMap& entries) {
  const GameManager* game = GameManager::Instance();
  if (!game || !game->CitySO()) return nullptr;
  auto index = [&](std::string_view key) {
    const auto it = entries.find(key);
    // A missing key or a value of another type counts as index 0.
    const int32_t* v = it == entries.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
  };
  const RestaurantSO* restaurant = game->CitySO()->GetRestaurant(index(Prefs::CITY), index(Prefs::RESTAURANT));
  return restaurant ? restaurant->Sprite() : nullptr;
}

void BackupPopup::Refresh() {
  shown_.clear();
  if (const engine::StoreBackup* backups = engine::StoreBackup::Current()) shown_ = backups->Copies();
  // Copies beyond the last row are dropped from the end, which keeps the newest.
  if (shown_.size() > rows_.size()) shown_.resize(rows_.size());
  const double now = engine::Clock::UtcNowSeconds();
  for (size_t i = 0; i < rows_.size(); ++i) {
    engine::SceneObject* row = rows_[i].Get();
    if (!row) continue;
    row->SetActive(i < shown_.size());
    if (i >= shown_.size()) continue;
    auto set = [&](std::string_view name, const std::string& text) {
      if (engine::SceneObject* o = row->FindChild(name))
        if (auto* t = o->GetComponent<engine::Text>()) t->SetText(text);
    };
    set("WhenText", Age(now - shown_[i].utcSeconds));
    if (engine::SceneObject* o = row->FindChild("Thumb"))
      if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(PictureOf(shown_[i].entries));
    set("WhatText", SaveSummary::Of(shown_[i].entries).Describe());
  }
  if (engine::SceneObject* empty = emptyText.Get()) empty->SetActive(shown_.empty());
}
