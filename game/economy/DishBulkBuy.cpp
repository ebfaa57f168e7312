/*
 * Simulates a purchase of dish levels on local copies of the gold and the price, so neither the
 * wallet nor the dish changes. Aim turns the chosen amount into a number of levels, and Plan walks
 * the rising price up to that number.
 */
#include "game/economy/DishBulkBuy.h"

#include <algorithm>

#include "game/data/Rounding.h"
#include "game/data/StarSO.h"
#include "game/economy/DishCtrl.h"

namespace {
constexpr int32_t kTen = 10;

// What the wallet takes for a price: GoldCtrl::GoldValueChange rounds every change, halves to even.
double Charge(double price) { return -Rounding::HalfEven(-price); }
}  // namespace

int32_t DishBulkBuy::Aim(int32_t level, int32_t topLevel, const StarSO* stars, BuyAmount amount) {
  const int32_t left = std::max(0, topLevel - level);
  switch (amount) {
    case BuyAmount::ONE: return std::min(1, left);
    case BuyAmount::TEN: return std::min(kTen, left);
    // The search starts above the current level, so a dish already on a star level aims at the
    // following one.
    case BuyAmount::NEXT_STAR:
      if (stars)
        for (int32_t next = level + 1; next <= topLevel; ++next)
          if (stars->IsX2Profit(next)) return next - level;
      return left;
    case BuyAmount::MAX: return left;
  }
  return 0;
}

BulkBuyPlan DishBulkBuy::Plan(int32_t level, double upgradePrice, int32_t topLevel, const StarSO* stars, double gold,
                              BuyAmount amount) {
  const int32_t aim = Aim(level, topLevel, stars, amount);
  BulkBuyPlan plan;
  double left = gold, price = upgradePrice;
  // With price 10, gold 25 and an aim of ten, it pays 10, then 13, and stops at 17 with 2 gold
  // left: 2 levels, cost 23.
  while (plan.levels < aim && left >= price) {
    left -= Charge(price);
    plan.cost += Charge(price);
    price = DishCtrl::NextUpgradePrice(price);
    ++plan.levels;
  }
  if (plan.levels > 0 || aim == 0) {
    plan.affordable = plan.levels > 0;
    return plan;
  }
  // Nothing affordable: the price of the aim (one level for MAX).
  const int32_t shown = amount == BuyAmount::MAX ? std::min(1, aim) : aim;
  price = upgradePrice;
  for (int32_t i = 0; i < shown; ++i) {
    plan.cost += Charge(price);
    price = DishCtrl::NextUpgradePrice(price);
  }
  plan.levels = shown;
  return plan;
}
