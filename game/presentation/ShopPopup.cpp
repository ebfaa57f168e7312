/*
 * Prices the shop's gold packs from the menu's profit and decides whether the free gem can be
 * taken today. Activation refreshes both; CheckFreeGem() repeats the gem check on an open shop.
 * While the countdown is showing, OnFrame() repeats that check every frame, which also brings the
 * offer back after UTC midnight. The decision compares the saved day of the month with the current
 * one.
 */
#include "game/presentation/ShopPopup.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/TimeUtils.h"
#include "game/economy/MenuCtrl.h"
#include "game/ui/LeavingRow.h"

ENGINE_REGISTER_COMPONENT(ShopPopup, BasePopup) {
  t.Field("normalGoldText", &ShopPopup::normalGoldText)
      .Field("x2GoldText", &ShopPopup::x2GoldText)
      .Field("x5GoldText", &ShopPopup::x5GoldText)
      .Field("freeGem", &ShopPopup::freeGem)
      .Field("scrollRect", &ShopPopup::scrollRect)
      .Field("profit", &ShopPopup::profit)
      .Field("freeGemButton", &ShopPopup::freeGemButton)
      .Field("nextGift", &ShopPopup::nextGift)
      .Field("nextGiftText", &ShopPopup::nextGiftText);
}

namespace {
engine::Ref<engine::Text> TextOf(engine::SceneObject* o) {
  return engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
}
}  // namespace

int ShopPopup::UtcDayOfMonth(double seconds) {
  // Days since the epoch to the civil date (the proleptic Gregorian calendar), without the C
  // library's time zone and locale state.
  const int64_t z = static_cast<int64_t>(std::floor(seconds / 86400.0)) + 719468;
  // Division truncates toward zero, so negative day numbers are adjusted first: -1 must land in
  // era -1, not 0.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  // For second 0: z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, giving 306 - 306 + 1
  // = day 1.
  return static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

double ShopPopup::SecondsToNextUtcDay(double seconds) {
  constexpr double kDay = 86400.0;
  // At 90000 seconds, 3600 have passed in the day, so 82800 remain. Exactly at midnight the result
  // is a full 86400, never 0.
  return kDay - (seconds - std::floor(seconds / kDay) * kDay);
}

void ShopPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!normalGoldText) normalGoldText = TextOf(FindChildByName("NormalGoldText"));
  if (!x2GoldText) x2GoldText = TextOf(FindChildByName("X2GoldText"));
  if (!x5GoldText) x5GoldText = TextOf(FindChildByName("X5GoldText"));
  if (!freeGem) freeGem = FindChildByName("FreeGem");
  if (!freeGemButton) freeGemButton = FindChildByName("FreeGemButton");
  if (!nextGift) nextGift = FindChildByName("NextGift");
  if (!nextGiftText) nextGiftText = TextOf(FindChildByName("NextGiftText"));
  if (!scrollRect)
    scrollRect = engine::Ref<engine::ScrollRect>(Object()->GetComponentInChildren<engine::ScrollRect>(true));
}

void ShopPopup::OnActivated() {
  BasePopup::OnActivated();
  ShowFreeGem(false);
  GetProfit();
}

void ShopPopup::CheckFreeGem() { ShowFreeGem(true); }

void ShopPopup::ShowFreeGem(bool onScreen) {
  engine::SceneObject* offer = freeGem.Get();
  if (!offer) return;
  const double now = TimeUtils::GetCurrentTimeSecond();
  const bool offered = Prefs::DayGetFreeGem() != UtcDayOfMonth(now);
  // With a countdown the row stays active and only its button and timer swap; without one the
  // whole row is shown or removed.
  if (engine::SceneObject* timer = nextGift.Get()) {
    offer->SetActive(true);
    if (engine::SceneObject* button = freeGemButton.Get()) button->SetActive(offered);
    timer->SetActive(!offered);
    if (engine::Text* t = nextGiftText.Get(); t && !offered)
      t->SetText(TimeUtils::ConvertDuration(SecondsToNextUtcDay(now)));
    return;
  }
  // Taken while the shop is open: the packs below must not slide up under the finger that took it.
  if (!offered && onScreen && offer->ActiveInScene())
    LeavingRow::Leave(offer);
  else
    offer->SetActive(offered);
}

void ShopPopup::OnFrame() {
  const engine::SceneObject* timer = nextGift.Get();
  // The timer is active only after the gift is taken, so this stops by itself once the gift is
  // offered again.
  if (timer && timer->ActiveSelf()) ShowFreeGem(true);
}

void ShopPopup::GetProfit() {
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  profit = menu ? menu->GetAllProfit() : 0.0;
  // Covers a missing restaurant or menu as well as a menu earning nothing; the packs are then
  // worth 10, 20 and 50.
  if (profit == 0.0) profit = kProfitWithoutDishes;
  if (engine::Text* t = normalGoldText.Get()) t->SetText(NumberFormat::Format(profit));
  if (engine::Text* t = x2GoldText.Get()) t->SetText(NumberFormat::Format(2.0 * profit));
  if (engine::Text* t = x5GoldText.Get()) t->SetText(NumberFormat::Format(5.0 * profit));
}

void ShopPopup::ScrollToEnd() {
  if (engine::ScrollRect* s = scrollRect.Get()) s->SetNormalizedPosition({0.0f, 0.0f});
}
