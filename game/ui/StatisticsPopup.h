#pragma once
// The statistics screen (STATISTICS, opened from the settings): the lifetime figures of
// StatisticsCtrl, read from the save each time it is shown (the play time not yet saved is written
// first). Labels: the descendants "GoldEarnedText", "DishesServedText", "CustomersText",
// "RenovationsText", "TimePlayedText", "BestGoldPerMinuteText". Amounts and counts go through
// NumberFormat; the time played TimeUtils::ConvertDuration ("12m 05s", "3h 07m").
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class StatisticsPopup : public BasePopup {
  ENGINE_REFLECT(StatisticsPopup)

 public:
  PopupName GetName() const override { return PopupName::STATISTICS; }
  void LoadComponents() override;
  void OnActivated() override;
  void Refresh();

  engine::Text* GoldEarnedText() const { return goldEarnedText.Get(); }
  engine::Text* DishesServedText() const { return dishesServedText.Get(); }
  engine::Text* CustomersText() const { return customersText.Get(); }
  engine::Text* RenovationsText() const { return renovationsText.Get(); }
  engine::Text* TimePlayedText() const { return timePlayedText.Get(); }
  engine::Text* BestGoldPerMinuteText() const { return bestGoldPerMinuteText.Get(); }

 private:
  engine::Ref<engine::Text> goldEarnedText;
  engine::Ref<engine::Text> dishesServedText;
  engine::Ref<engine::Text> customersText;
  engine::Ref<engine::Text> renovationsText;
  engine::Ref<engine::Text> timePlayedText;
  engine::Ref<engine::Text> bestGoldPerMinuteText;
};
