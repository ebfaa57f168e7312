// Upgrade lists and vault items as content loads them: each entry keeps its own class, and a vault
// item's level table decides when it is at its highest level.
#include <gtest/gtest.h>

#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"
#include "tests/game/GameTestWorld.h"

namespace {

TEST(UpgradeVaultAssets, AnUpgradeListKeepsEachEntrysClassAndTheDishOfADishUpgrade) {
  GameTestWorld w;
  // The first entry names no class and so loads as the plain upgrade. The third leaves out its
  // value to exercise the default.
  ASSERT_TRUE(w.Load("data", "Upgrades", R"({"class": "UpgradeSO", "upgrades": [
      {"title": "Chef", "des": "One more chef", "price": 100, "upgradeEnum": "CHEF", "value": 2},
      {"class": "UpgradeDish", "title": "Pizza x3", "price": 2500.5, "upgradeEnum": "MULTI_PROFIT", "value": 3,
       "dishType": "Pizza"},
      {"class": "UpgradeDish", "title": "Fast fries", "price": 90, "upgradeEnum": "COOKING_TIME",
       "dishType": "Fries"}]})"))
      << w.Error();
  // Loading reads the JSON and Finish completes the content; the list is looked up only after both
  // succeed.
  ASSERT_TRUE(w.Finish()) << w.Error();
  const UpgradeSO* list = w.assets.Find<UpgradeSO>("Upgrades");
  ASSERT_NE(list, nullptr);
  // Stops the test on a wrong count, since the lines below index the list directly.
  ASSERT_EQ(list->Upgrades().size(), 3u);

  const ::Upgrade& chef = *list->Upgrades()[0];
  // A null cast shows that the entry is not a dish upgrade; reading its fields through the base
  // class could not tell the two apart.
  EXPECT_EQ(dynamic_cast<const UpgradeDish*>(&chef), nullptr);
  EXPECT_EQ(chef.Title(), "Chef");
  EXPECT_EQ(chef.Des(), "One more chef");
  EXPECT_EQ(chef.UpgradeEnum(), UpgradeEnum::CHEF);
  EXPECT_EQ(chef.Value(), 2);
  EXPECT_FALSE(chef.IsUpgrade());

  // The list holds base pointers, so the dish type is reachable only through this cast. It would
  // fail if the loader had built a plain upgrade and dropped the dish.
  const auto* pizza = dynamic_cast<const UpgradeDish*>(list->Upgrades()[1].get());
  ASSERT_NE(pizza, nullptr);
  EXPECT_EQ(pizza->DishType(), DishType::Pizza);
  EXPECT_EQ(pizza->Price(), 2500.5);
  EXPECT_EQ(pizza->UpgradeEnum(), UpgradeEnum::MULTI_PROFIT);
  EXPECT_EQ(pizza->Value(), 3);

  const auto* fries = dynamic_cast<const UpgradeDish*>(list->Upgrades()[2].get());
  ASSERT_NE(fries, nullptr);
  EXPECT_EQ(fries->DishType(), DishType::Fries);
  // An omitted value reads as 0.
  EXPECT_EQ(fries->Value(), 0);
}

// Builds the list in code without loading content. The order of the calls is the order of the
// entries, so only the second may cast to a dish upgrade.
TEST(UpgradeVaultAssets, AuthoringAppendsAnEmptyEntryOfEachClass) {
  UpgradeSO list;
  list.AddUpgrade();
  list.AddUpgradeDish();
  ASSERT_EQ(list.Upgrades().size(), 2u);
  EXPECT_EQ(dynamic_cast<const UpgradeDish*>(list.Upgrades()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const UpgradeDish*>(list.Upgrades()[1].get()), nullptr);
  EXPECT_EQ(list.Upgrades()[1]->Title(), "");
}

// Levels count from 0 as indexes into the table, so three entries end at level 2.
TEST(UpgradeVaultAssets, AVaultItemOfThreeEntriesIsAtItsHighestLevelAtTwo) {
  GameTestWorld w;
  ASSERT_TRUE(w.Load("data", "VaultTip", R"({"class": "VaultSO", "title": "Tips", "vaults": [
      {"priceUpgrade": 0, "value": 5}, {"priceUpgrade": 15, "value": 10}, {"priceUpgrade": 40.5, "value": 15}]})"))
      << w.Error();
  ASSERT_TRUE(w.Finish()) << w.Error();
  // Not const, because the steps below change the item's level.
  VaultSO* item = w.assets.Find<VaultSO>("VaultTip");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->Vaults().size(), 3u);
  // 40.5 has an exact float value, so plain equality is enough here.
  EXPECT_EQ(item->Vaults()[2].PriceUpgrade(), 40.5f);
  EXPECT_EQ(item->Vaults()[1].Value(), 10.0f);
  struct Step {
    int level;
    bool max;
  };
  // Level 3 lies past the last entry and still counts as the highest, so the check is "at or
  // beyond the end", not equality with 2. The steps share one item, and each sets its own level
  // first.
  for (const Step s : {Step{0, false}, Step{1, false}, Step{2, true}, Step{3, true}}) {
    item->SetLevel(s.level);
    EXPECT_EQ(item->IsMaxLevel(), s.max) << "level " << s.level;
  }
}

}  // namespace
