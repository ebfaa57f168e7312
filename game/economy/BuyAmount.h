#pragma once
// How many dish levels one press of the dish panel's level-up button buys: one, ten, up to the next
// star level, or as many as the gold affords (each capped by the panel's top level).
enum class BuyAmount { ONE, TEN, NEXT_STAR, MAX };
