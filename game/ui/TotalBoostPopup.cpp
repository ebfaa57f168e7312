/*
 * Shows the total multiplier and the timed boost. UpdateUI() runs on activation, on the first
 * update and on boost changes, and is the one place that writes the ad boost's factor; it ends in
 * OnFrame(), which keeps the time, the line's visibility and the total current.
 */
#include "game/ui/TotalBoostPopup.h"

#include "engine/core/Fields.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/data/TimeUtils.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(TotalBoostPopup, BasePopup) {
  t.Field("timeText", &TotalBoostPopup::timeText)
      .Field("multiText", &TotalBoostPopup::multiText)
      .Field("totalText", &TotalBoostPopup::totalText)
      .Field("x2Forever", &TotalBoostPopup::x2Forever)
      .Field("adBoost", &TotalBoostPopup::adBoost);
}

namespace {
engine::Ref<engine::Text> TextOf(engine::SceneObject* o) {
  return engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
}
std::string Multi(float value) {
  const std::string number = NumberText::DisplayFloat(value);
  return TextFormat::Format(TotalBoostPopup::kMultiFormat, {number});
}
// Without a boost controller this reads as no time left, so the ad boost line is hidden.
float TimeLeft() {
  const BoostCtrl* boost = BoostCtrl::Instance();
  return boost ? boost->CurrentTimeBoost() : 0.0f;
}
}  // namespace

void TotalBoostPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!timeText) timeText = TextOf(FindChildByName("TimeText"));
  if (!multiText) multiText = TextOf(FindChildByName("MultiText"));
  if (!totalText) totalText = TextOf(FindChildByName("TotalText"));
  if (!x2Forever) x2Forever = FindChildByName("X2Forever");
  if (!adBoost) adBoost = FindChildByName("AdBoosts");
}

void TotalBoostPopup::OnActivated() {
  BasePopup::OnActivated();
  UpdateUI();
  // A boost started while the popup is open (its own button) needs its factor line too.
  Listen(BoostCtrl::OnBoostChanged, [this] { UpdateUI(); });
}

void TotalBoostPopup::OnFirstUpdate() {
  BasePopup::OnFirstUpdate();
  UpdateUI();
}

void TotalBoostPopup::UpdateUI() {
  if (engine::SceneObject* o = x2Forever.Get()) o->SetActive(true);
  engine::SceneObject* line = adBoost.Get();
  if (TimeLeft() > 0.0f) {
    if (line) line->SetActive(true);
    const VaultCtrl* vault = VaultCtrl::Instance();
    // A vault factor of 1.5 gives 2 × 1.5 = 3; without a vault the factor is 1 and the plain 2
    // remains.
    if (engine::Text* t = multiText.Get()) t->SetText(Multi(2.0f * (vault ? vault->GetMultiBoost() : 1.0f)));
  } else if (line) {
    line->SetActive(false);
  }
  // Fills in the time and the total at once instead of leaving them until the next frame.
  OnFrame();
}

void TotalBoostPopup::OnFrame() {
  // The cast below drops the fraction: 59.9 s left is shown as 59 s, and during the last second
  // the line is still visible with 0.
  const float left = TimeLeft();
  if (left > 0.0f)
    if (engine::Text* t = timeText.Get()) t->SetText(TimeUtils::ConvertTime(static_cast<int>(left)));
  if (engine::SceneObject* line = adBoost.Get()) line->SetActive(left > 0.0f);
  const BoostCtrl* boost = BoostCtrl::Instance();
  if (engine::Text* t = totalText.Get()) t->SetText(Multi(boost ? boost->GetBoost() : 2.0f));
}
