/*
 * Fills the labels of the statistics popup from the saved figures. LoadComponents() finds the
 * labels once, and each activation runs Refresh(), which flushes the statistics controller, then
 * reads, formats and writes each figure. Nothing here updates a label between refreshes.
 */
#include "game/ui/StatisticsPopup.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/TimeUtils.h"
#include "game/economy/StatisticsCtrl.h"

ENGINE_REGISTER_COMPONENT(StatisticsPopup, BasePopup) {
  t.Field("goldEarnedText", &StatisticsPopup::goldEarnedText)
      .Field("dishesServedText", &StatisticsPopup::dishesServedText)
      .Field("customersText", &StatisticsPopup::customersText)
      .Field("renovationsText", &StatisticsPopup::renovationsText)
      .Field("timePlayedText", &StatisticsPopup::timePlayedText)
      .Field("bestGoldPerMinuteText", &StatisticsPopup::bestGoldPerMinuteText);
}

namespace {
// A label already set in content is kept. When no descendant has the name the reference stays
// unset, and Put() then skips that figure.
void Find(const StatisticsPopup& self, engine::Ref<engine::Text>& field, std::string_view name) {
  if (field) return;
  if (engine::SceneObject* o = self.FindChildByName(name)) field = o->GetComponent<engine::Text>();
}
void Put(const engine::Ref<engine::Text>& field, const std::string& text) {
  if (engine::Text* t = field.Get()) t->SetText(text);
}
}  // namespace

void StatisticsPopup::LoadComponents() {
  BasePopup::LoadComponents();
  Find(*this, goldEarnedText, "GoldEarnedText");
  Find(*this, dishesServedText, "DishesServedText");
  Find(*this, customersText, "CustomersText");
  Find(*this, renovationsText, "RenovationsText");
  Find(*this, timePlayedText, "TimePlayedText");
  Find(*this, bestGoldPerMinuteText, "BestGoldPerMinuteText");
}

void StatisticsPopup::OnActivated() {
  BasePopup::OnActivated();
  Refresh();
}

void StatisticsPopup::Refresh() {
  // Has to come before the reads below, or the time played would lack the part not yet saved.
  // Without a controller the figures already in the save are still shown.
  if (StatisticsCtrl* statistics = StatisticsCtrl::Instance()) statistics->Flush();
  Put(goldEarnedText, NumberFormat::Format(Prefs::StatGoldEarned()));
  Put(dishesServedText, NumberFormat::Format(Prefs::StatDishesServed()));
  Put(customersText, NumberFormat::Format(Prefs::StatCustomers()));
  Put(renovationsText, NumberFormat::Format(Prefs::StatRenovations()));
  Put(timePlayedText, TimeUtils::ConvertDuration(Prefs::StatTimePlayed()));
  Put(bestGoldPerMinuteText, NumberFormat::Format(Prefs::StatBestGoldPerMinute()));
}
