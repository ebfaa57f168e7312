#pragma once
// Prices a purchase of several dish levels exactly as buying them one at a time: each level costs the
// level-up price in force before it (DishCtrl::NextUpgradePrice gives the next one), each is bought
// only while the gold left covers that price, and each payment is rounded as the wallet rounds it.
//
// The aim of an amount, from `level` (stored, from 0) towards `topLevel` (the highest level the panel
// lets the dish reach): ONE 1 level, TEN 10, NEXT_STAR up to the next star level of `stars` (the top
// when no star is left), MAX up to the top; never past the top.
// When the gold covers fewer levels than the aim, the purchase is the levels it covers (at least one);
// when it covers none, the plan is not affordable and shows what the aim would cost (MAX then shows
// one level: there is no sensible "everything" price to show).
#include <cstdint>

#include "game/economy/BuyAmount.h"

class StarSO;

struct BulkBuyPlan {
  int32_t levels = 0;  // levels bought (affordable) or the aim's levels (not affordable); 0 at the top
  double cost = 0.0;   // what those levels take from the wallet, in total
  bool affordable = false;
};

class DishBulkBuy {
 public:
  static BulkBuyPlan Plan(int32_t level, double upgradePrice, int32_t topLevel, const StarSO* stars, double gold,
                          BuyAmount amount);
  // The levels the amount aims at, before the gold is looked at.
  static int32_t Aim(int32_t level, int32_t topLevel, const StarSO* stars, BuyAmount amount);
};
