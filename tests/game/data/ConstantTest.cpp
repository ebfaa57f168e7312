/*
 * Pins the game's tuning constants and its shared enums, partly while compiling and partly while
 * running. Type checks are static_asserts, so a changed type stops the build, while values are
 * compared when the tests run. The enums go through one helper that ties names, order and numbers
 * together, so a renamed, moved or added enumerator fails here.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "game/data/Constant.h"
#include "game/data/ConversationType.h"
#include "game/data/DishType.h"
#include "game/data/StaffType.h"
#include "game/data/UpgradeEnum.h"

namespace {

TEST(Constant, TypesAndValues) {
  static_assert(std::is_same_v<decltype(Constant::MULTI_PRICE), const float>);
  static_assert(std::is_same_v<decltype(Constant::DEFAULT_SPEED), const float>);
  static_assert(std::is_same_v<decltype(Constant::GOLD_DEFAULT), const int32_t>);
  // The widened values the economy's tables depend on.
  EXPECT_EQ(static_cast<double>(Constant::MULTI_PRICE), 1.0800000429153442);
  // The float nearest to 1.2 widens to this value, so a constant declared as double 1.2 would
  // fail.
  EXPECT_EQ(static_cast<double>(Constant::MULTI_UPGRADE), 1.2000000476837158);
  EXPECT_EQ(Constant::DEFAULT_SPEED, 1.2f);
  EXPECT_EQ(Constant::UPGRADE_SPEED, 0.5f);
  EXPECT_EQ(Constant::UNLOCK_MACHINE_1, 0);
  EXPECT_EQ(Constant::UNLOCK_MACHINE_2, 9);
  EXPECT_EQ(Constant::UNLOCK_MACHINE_3, 49);
  EXPECT_EQ(Constant::MIN_TIME_OFFLINE, 5);
  EXPECT_EQ(Constant::MAX_TIME_OFFLINE, 240);
  EXPECT_EQ(Constant::MULTI_GOLD_OFFLINE, 18);
  EXPECT_EQ(Constant::MULTI_GOLD_ADS, 2);
  EXPECT_EQ(Constant::TIME_SPAWN_INVESTOR, 120);
  EXPECT_EQ(Constant::TIME_SHOW_INVESTOR, 20);
  EXPECT_EQ(Constant::GOLD_DEFAULT, 6);
}

template <class E>
void ExpectNames(std::initializer_list<std::string_view> names) {
  static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>);
  // ASSERT leaves the helper on a mismatch, so the loop's casts never run past the last
  // enumerator.
  ASSERT_EQ(engine::EnumCount<E>(), static_cast<int>(names.size()));
  int i = 0;
  for (const auto name : names) {
    // Checked both ways: for DishType, 2 must give "Hot_Dog" and "Hot_Dog" must parse to 2.
    EXPECT_EQ(engine::EnumName(static_cast<E>(i)), name);
    EXPECT_EQ(engine::ParseEnum<E>(name), static_cast<E>(i));
    ++i;
  }
}

TEST(SharedEnums, ValuesAndNames) {
  ExpectNames<Constant::TypeReward>({"NONE", "BOOST", "FREE_GEM", "X2_OFFLINE", "INVESTOR"});
  ExpectNames<Constant::TypeInterstitial>({"NONE"});
  ExpectNames<Constant::TypeAds>(
      {"ADS_OPEN_APP", "ADS_REWARDED", "ADS_REWARDED_INTERSTITIAL", "ADS_INTERSTITIAL", "ADS_BANNER"});
  // Dish names also form save keys such as LEVEL_DISH_Hot_Dog, so renaming one cuts players off
  // from saved levels.
  ExpectNames<DishType>({"Orange_Juice", "Soda", "Hot_Dog", "Fries", "Wrap", "Milk_Shake", "Coffee", "Mufins",
                         "Cheese_Cake", "Sandwich", "Burger", "Nuggets", "Pizza"});
  ExpectNames<StaffType>({"ONE", "TWO"});
  ExpectNames<UpgradeEnum>({"CHEF", "STAFF", "CUSTOMER", "COOKING_TIME", "CUSTOMER_WALK_FATER", "STAFF_WALK_FASTER",
                            "MULTI_PROFIT", "MULTI_ALL_PROFIT", "CHEF_WALK_FASTER"});
  ExpectNames<ConversationType>({"CUSTOMER_BEGIN", "CUSTOMER_DONE", "STAFF_DONE", "STAFF_ORDER", "STAFF"});
  EXPECT_EQ(static_cast<int>(Constant::TypeReward::INVESTOR), 4);
}

}  // namespace
