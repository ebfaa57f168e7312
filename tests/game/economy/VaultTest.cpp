// The vault: slot accessors, unlocking in slot order, prices from the tables, saved levels and the
// content rule for the tables.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/data/Prefs.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Drives the vault through a started game and compares its accessors with the tables in
// EconomyWorld and with the saved levels. The fixture subscribes to the static unlock event before
// the game exists, so each test can still change tables or saved levels and then call StartGame,
// which reads them. From there, unlocks and upgrades change item levels, and the tests check the
// accessor values, the saved level and the count in raised.
class VaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection = VaultCtrl::OnUnlockVault.Subscribe([this] { ++raised; });
  }
  void StartGame() { ASSERT_TRUE(e.Start()) << e.Error(); }
  std::vector<float> AllValues() {
    // The order is the slot order, because the result is compared element by element with
    // ValuesAtLevel. Slot 7's accessor returns a double; it is a widened float, so the cast back
    // loses nothing.
    VaultCtrl& v = e.Vault();
    return {v.GetPercentTip(),         v.GetMultiBoost(),
            v.GetPercentInvestorGem(), v.GetMultiMaxOfflineTime(),
            v.GetMultiOrderSpeed(),    v.GetMultiAdBoostDuration(),
            v.GetMultiTip(),           static_cast<float>(v.GetMultOfflineEarn()),
            v.GetMultiCustomerSpeed(), v.GetMultiOfferInvestor(),
            v.GetStartGold()};
  }
  std::vector<float> ValuesAtLevel(size_t level) {
    std::vector<float> out;
    // The index is unchecked: every table must have more than level entries. The default tables
    // have three, so levels 0 to 2 work.
    for (const auto& slot : e.vaultValues) out.push_back(slot[level]);
    return out;
  }

  EconomyWorld e;
  engine::ScopedConnection connection;
  int raised = 0;
};

TEST_F(VaultTest, FreshInstallAnswersEveryLevelZeroValueByItsSlot) {
  StartGame();
  for (size_t slot = 0; slot < 11; ++slot) EXPECT_EQ(e.VaultItem(slot)->Level(), 0);
  EXPECT_EQ(AllValues(), ValuesAtLevel(0));
  EXPECT_EQ(e.Vault().GetGemUnlockVault(), 15.0);  // entry 1's price of slot 0
}

TEST_F(VaultTest, UnlockTakesItemsInSlotOrderSavesAndAnnounces) {
  e.vaultPrices = {15, 40};
  e.vaultValues[1] = {1, 1.5f, 2};
  StartGame();
  e.Vault().UnlockVault();
  EXPECT_EQ(e.VaultItem(0)->Level(), 1);
  EXPECT_EQ(Prefs::GetLevelVault("Vault0"), 1);
  // The unlock writes the level through to the store itself; nothing is left pending for a later
  // save.
  EXPECT_FALSE(e.w.store.IsUnsaved(Prefs::LevelVaultKey("Vault0")));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(e.Vault().GetPercentTip(), 10.0f);
  EXPECT_EQ(e.Vault().GetGemUnlockVault(), 15.0);  // now slot 1's entry 1
  e.Vault().UnlockVault();
  EXPECT_EQ(e.VaultItem(1)->Level(), 1);
  EXPECT_EQ(e.Vault().GetMultiBoost(), 1.5f);
  EXPECT_EQ(e.VaultItem(2)->Level(), 0);
}

TEST_F(VaultTest, WithEverythingUnlockedThePriceIsMinusOneAndUnlockDoesNothing) {
  StartGame();
  // Each call takes the first slot still at level 0, so eleven calls bring every slot to level 1
  // and none to level 2.
  for (int i = 0; i < 11; ++i) e.Vault().UnlockVault();
  EXPECT_EQ(raised, 11);
  EXPECT_EQ(AllValues(), ValuesAtLevel(1));
  EXPECT_EQ(e.Vault().GetGemUnlockVault(), -1.0);
  // One call more must not start raising unlocked items: no event, and all levels stay at 1.
  e.Vault().UnlockVault();
  EXPECT_EQ(raised, 11);
  for (size_t slot = 0; slot < 11; ++slot) EXPECT_EQ(e.VaultItem(slot)->Level(), 1);
}

TEST_F(VaultTest, UpgradeRaisesTheLevelSavesItAndAnnouncesLikeAnUnlock) {
  StartGame();
  VaultSO* boost = e.VaultItem(1);
  e.Vault().UnlockVault();
  // Slot 1 is second in line, so it takes two unlocks to reach level 1. The upgrade then brings it
  // to 2, the last entry of its three-entry table.
  e.Vault().UnlockVault();
  // Drops the two unlock events, so the count below belongs to the upgrade alone.
  raised = 0;
  float seenInHandler = 0;
  engine::ScopedConnection c = VaultCtrl::OnUnlockVault.Subscribe([&] { seenInHandler = e.Vault().GetMultiBoost(); });
  e.Vault().UpgradeVault(boost);
  EXPECT_EQ(boost->Level(), 2);
  EXPECT_TRUE(boost->IsMaxLevel());
  EXPECT_EQ(Prefs::GetLevelVault("Vault1"), 2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seenInHandler, 2.0f);  // the new value is in force when the event arrives
  // The price of the next level of an item at level L is entry L + 1 of its table.
  EXPECT_EQ(e.VaultItem(0)->Vaults()[2].PriceUpgrade(), 40.0f);
  // A null item is ignored without an event.
  e.Vault().UpgradeVault(nullptr);
  EXPECT_EQ(raised, 1);
}

TEST_F(VaultTest, LevelsAreLoadedFromSavedStateAndSurviveARestart) {
  // Levels are saved under the item's asset name and must be set before the start that loads them.
  // Level 2 of slot 3 gives 1.5, level 1 of slot 10 gives 200.
  Prefs::SetLevelVault("Vault3", 2);
  Prefs::SetLevelVault("Vault10", 1);
  StartGame();
  EXPECT_EQ(e.Vault().GetMultiMaxOfflineTime(), 1.5f);
  EXPECT_EQ(e.Vault().GetStartGold(), 200.0f);
  EXPECT_EQ(e.Vault().GetGemUnlockVault(), 15.0);  // slot 0 is still the first locked one
  e.Vault().UnlockVault();
  e.w.Restart();
  ASSERT_TRUE(e.w.StartScene("Game"));
  // Slot 0 returns at the level its unlock saved, slot 3 at the level written before the first
  // start.
  EXPECT_EQ(VaultCtrl::Instance()->Vaults()[0]->Level(), 1);
  EXPECT_EQ(VaultCtrl::Instance()->Vaults()[3]->Level(), 2);
}

TEST_F(VaultTest, ASavedLevelPastTheEndOfItsTableCountsAsTheHighestAndStaysSaved) {
  // Three entries allow levels 0 to 2, so 9 is read as 2 and -3 as 0.
  Prefs::SetLevelVault("Vault6", 9);
  Prefs::SetLevelVault("Vault7", -3);
  // Must exist before StartGame, since the message is logged while the levels load.
  engine::LogCapture log;
  StartGame();
  EXPECT_EQ(e.VaultItem(6)->Level(), 2);
  EXPECT_EQ(e.Vault().GetMultiTip(), 3.0f);
  EXPECT_TRUE(e.VaultItem(6)->IsMaxLevel());
  EXPECT_EQ(e.VaultItem(7)->Level(), 0);
  EXPECT_EQ(e.Vault().GetMultOfflineEarn(), 1.0);
  EXPECT_EQ(Prefs::GetLevelVault("Vault6"), 9);  // content may grow back: nothing saved is lost
  EXPECT_TRUE(log.Contains("saved level 9 is outside its table"));
}

TEST_F(VaultTest, OfflineEarnFactorIsTheFloatWidened) {
  // 1.1f widened to double is about 1.10000002, so it equals the cast float but not the literal
  // 1.1.
  e.vaultValues[7] = {1.1f, 1.3f};
  StartGame();
  EXPECT_EQ(e.Vault().GetMultOfflineEarn(), static_cast<double>(1.1f));
  EXPECT_NE(e.Vault().GetMultOfflineEarn(), 1.1);
}

TEST_F(VaultTest, ContentWithAVaultItemOfOneLevelIsRefusedNamingTheItem) {
  // Entry 0 is the locked value, so a table of one entry has no level to unlock to. The test calls
  // Start directly because StartGame would assert success.
  e.vaultValues[4] = {1};
  EXPECT_FALSE(e.Start());
  EXPECT_NE(e.Error().find("Vault4"), std::string::npos) << e.Error();
  EXPECT_NE(e.Error().find("at least 2"), std::string::npos) << e.Error();
  EXPECT_NE(e.Error().find("/vaults"), std::string::npos) << e.Error();
}

}  // namespace
