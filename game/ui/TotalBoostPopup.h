#pragma once
// The TOTAL_BOOST popup: the total profit multiplier, the permanent doubling (always in force) and the
// ad boost with its time left, counting down live while shown.
//
// On start and every activation UpdateUI(): "X2Forever" shown; "AdBoosts" shown with multiText =
// "x{0}" of 2 × the vault's boost factor while an ad boost runs, else hidden. Each frame while
// shown: timeText = the whole seconds left in TimeUtils::ConvertTime form (while time is left),
// "AdBoosts" shown exactly while time is left, totalText = "x{0}" of BoostCtrl::GetBoost().
// Floats print in the default float text of the display culture. Every BoostCtrl::OnBoostChanged
// while shown runs UpdateUI() again, so a boost started from the popup's own button shows its factor.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class TotalBoostPopup : public BasePopup {
  ENGINE_REFLECT(TotalBoostPopup)

 public:
  static constexpr const char* kMultiFormat = "x{0}";

  PopupName GetName() const override { return PopupName::TOTAL_BOOST; }
  // The descendants "TimeText", "MultiText", "TotalText" (their Text), "X2Forever", "AdBoosts".
  void LoadComponents() override;
  void OnActivated() override;
  void OnFirstUpdate() override;
  void OnFrame() override;
  void UpdateUI();

  engine::Text* TimeText() const { return timeText.Get(); }
  engine::Text* MultiText() const { return multiText.Get(); }
  engine::Text* TotalText() const { return totalText.Get(); }
  engine::SceneObject* X2Forever() const { return x2Forever.Get(); }
  engine::SceneObject* AdBoost() const { return adBoost.Get(); }

 private:
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> multiText;
  engine::Ref<engine::Text> totalText;
  engine::ObjectRef x2Forever;
  engine::ObjectRef adBoost;
};
