#pragma once
// The SHOP popup: three gold packs for gems, each worth 1, 2 or 5 minutes of the menu's gold per
// minute (fixed when the shop is shown), and 5 free gems once per UTC day of the month after a
// rewarded ad.
//
// Each time it becomes active: CheckFreeGem() ("FreeGem" shown exactly when the saved
// "DAY_GET_FREE_GEM" differs from today's UTC day of the month; an offer on screen that is no longer
// offered leaves the list as a LeavingRow, so a double tap on it buys no pack), then GetProfit() (`profit` = the
// menu's gold per minute, 10 when that is exactly 0; the three pack texts show 1×, 2× and 5× it in
// big-number form). A day of the month, not a date: gems taken on the 5th are not offered again
// on the 5th of the next month.
//
// Once taken, the gift's row stays where it is: its button ("FreeGemButton") gives way to "NextGift",
// whose "NextGiftText" counts down to the next UTC midnight (TimeUtils::ConvertDuration), refreshed
// every frame the shop is open; when the day turns the button comes back. A row without "NextGift"
// (older content) leaves the list as before.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h holds handles to it
#include "engine/ui/ScrollRect.h"
#include "game/ui/BasePopup.h"

class ShopPopup : public BasePopup {
  ENGINE_REFLECT(ShopPopup)

 public:
  static constexpr double kProfitWithoutDishes = 10.0;

  PopupName GetName() const override { return PopupName::SHOP; }
  // The descendants "NormalGoldText", "X2GoldText", "X5GoldText" (their Text), "FreeGem", and the
  // first scroll view among the descendants.
  void LoadComponents() override;
  void OnActivated() override;
  void OnFrame() override;

  // The check of an open shop (the gift just taken): an offer no longer offered leaves in place.
  void CheckFreeGem();
  void GetProfit();
  // Normalized scroll position (0, 0): the end of the list.
  void ScrollToEnd();

  // The UTC day of the month (1..31) of a moment in seconds since 1970-01-01 00:00 UTC.
  static int UtcDayOfMonth(double seconds);
  // Seconds from that moment to the next UTC midnight, in (0, 86400].
  static double SecondsToNextUtcDay(double seconds);

  double Profit() const { return profit; }
  void SetProfit(double v) { profit = v; }
  engine::SceneObject* FreeGem() const { return freeGem.Get(); }
  engine::ScrollRect* ScrollRect() const { return scrollRect.Get(); }
  engine::Text* NormalGoldText() const { return normalGoldText.Get(); }
  engine::Text* X2GoldText() const { return x2GoldText.Get(); }
  engine::Text* X5GoldText() const { return x5GoldText.Get(); }
  engine::SceneObject* NextGift() const { return nextGift.Get(); }
  engine::Text* NextGiftText() const { return nextGiftText.Get(); }

 private:
  void ShowFreeGem(bool onScreen);

  engine::Ref<engine::Text> normalGoldText;
  engine::Ref<engine::Text> x2GoldText;
  engine::Ref<engine::Text> x5GoldText;
  engine::ObjectRef freeGem;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::ObjectRef freeGemButton;
  engine::ObjectRef nextGift;
  engine::Ref<engine::Text> nextGiftText;
  double profit = 0.0;
};
