// The vault screen and its detail screen, driven through the pointer: tiles built once and rebound,
// the unlock panel, prices and the free face, "Not Enough Gem", the detail texts from the authored
// formats (big-number form from 1000 on), upgrades up to the maximum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Prefs.h"
#include "game/ui/BaseButton.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/VaultGenerateItem.h"
#include "game/ui/VaultItem.h"
#include "game/ui/VaultPopup.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// Drives the vault screen and its detail screen by taps, then compares the vault items' levels,
// the saved values and the gem balance with what the widgets show. Start() has to come first, as
// it registers both popups and boots the world; OpenVault() then fills popup and grid, which
// Tile() and UnlockButton() depend on. The unlock button takes the locked items in list order at
// 0, 20 and 30 gems, and the expected balances follow from those prices and the upgrade prices.
// Detail() gives null until the detail screen has been opened.
class VaultScreensTest : public ::testing::Test {
 protected:
  // The popups and the gem balance are set before s.Start(), so the game finds them in place when
  // it comes up.
  void Start(double gems = 0) {
    s.Popup("VAULT", "VaultPopup", screens2::VaultPopupJson());
    s.Popup("VAULT_DETAIL", "DetailVaultPopup", screens2::DetailVaultPopupJson());
    Prefs::SetGem(gems);
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // Looks up the popup and the grid again on each call, so a test can close the screen and call
  // this a second time.
  void OpenVault() {
    s.Show(PopupName::VAULT);
    s.Frames(2);  // the grid's first frame builds the tiles, the next lays them out
    popup = s.PopupOf<VaultPopup>(PopupName::VAULT);
    ASSERT_NE(popup, nullptr);
    grid = popup->Object()->GetComponentInChildren<VaultGenerateItem>();
    ASSERT_NE(grid, nullptr);
  }
  VaultItem* Tile(size_t i) { return grid->VaultItems()[i].Get(); }
  DetailVaultPopup* Detail() { return s.PopupOf<DetailVaultPopup>(PopupName::VAULT_DETAIL); }
  // A null pointer counts as not shown, so a false result alone does not prove that the object
  // exists.
  bool Shown(engine::SceneObject* o) { return o && o->ActiveInScene(); }
  engine::SceneObject* UnlockButton() { return popup->UnlockPanel()->FindChild("UnlockVaultButton"); }

  Screens2World s;
  VaultPopup* popup = nullptr;
  VaultGenerateItem* grid = nullptr;
};

TEST_F(VaultScreensTest, TilesAreMadeOnceInVaultOrderAndOnlyReboundAfterwards) {
  Start();
  OpenVault();
  ASSERT_EQ(grid->VaultItems().size(), 3u);
  EXPECT_FALSE(grid->Template()->Object()->ActiveSelf());  // the template never shows
  // Nothing has been unlocked yet, so each tile must show its locked face and be bound to the
  // vault item of the same index.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Tile(i)->Vault(), s.VaultItem(i));
    EXPECT_EQ(Tile(i)->Object()->Parent(), grid->Content());
    EXPECT_TRUE(Shown(Tile(i)->LockGO()));
    EXPECT_FALSE(Shown(Tile(i)->UnlockGO()));
  }
  // Taken after the first opening: tiles built again on the second would raise this count, even if
  // the list itself still held three.
  const size_t children = grid->Content()->ChildCount();
  s.Tap("ExitVaultButton");
  OpenVault();
  EXPECT_EQ(grid->Content()->ChildCount(), children);
  EXPECT_EQ(grid->VaultItems().size(), 3u);
}

TEST_F(VaultScreensTest, AFreeUnlockShowsTheFreeFaceAndWorksWithNoGems) {
  // Zero gems prove the first unlock really is free, since at any price above zero the tap would
  // end in the toast.
  Start(0);
  OpenVault();
  engine::SceneObject* button = UnlockButton();
  EXPECT_TRUE(Shown(button->FindChild("FreeUnlock")));
  EXPECT_FALSE(Shown(button->FindChild("GemUnlock")));
  ASSERT_TRUE(s.Tap(button));
  EXPECT_EQ(s.VaultItem(0)->Level(), 1);
  // The new level is already in the preferences right after the tap, not just in the item in
  // memory.
  EXPECT_EQ(Prefs::GetLevelVault("Vault0"), 1);
  EXPECT_EQ(s.Gem().Value(), 0.0);
  EXPECT_TRUE(s.Toasts().empty());
  // The first tile in list order turned into an unlocked tile.
  EXPECT_FALSE(Shown(Tile(0)->LockGO()));
  EXPECT_TRUE(Shown(Tile(0)->UnlockGO()));
  EXPECT_EQ(Tile(0)->LevelText()->GetText(), "Level 1");
  EXPECT_EQ(Tile(0)->VaultImage()->GetSprite(), s.VaultItem(0)->Sprite());
  EXPECT_TRUE(Shown(Tile(1)->LockGO()));
  // The next unlock costs 20: the button shows it in plain digits.
  EXPECT_TRUE(Shown(button->FindChild("GemUnlock")));
  EXPECT_FALSE(Shown(button->FindChild("FreeUnlock")));
  EXPECT_EQ(s.TextOf("GemText"), "20");
}

TEST_F(VaultScreensTest, TooFewGemsShowTheToastAndChangeNothing) {
  // One gem short of the second price. The free unlock leaves the 19 untouched, so the next tap
  // tests the limit just below 20.
  Start(19);
  OpenVault();
  ASSERT_TRUE(s.Tap(UnlockButton()));  // the free one
  ASSERT_TRUE(s.Tap(UnlockButton()));  // 20 gems, 19 held
  EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Not Enough Gem"});
  // A refused unlock must leave all three alone: the item's level, the balance and the saved
  // level.
  EXPECT_EQ(s.VaultItem(1)->Level(), 0);
  EXPECT_EQ(s.Gem().Value(), 19.0);
  EXPECT_EQ(Prefs::GetLevelVault("Vault1"), 0);
}

TEST_F(VaultScreensTest, APaidUnlockTakesTheGemsAndThePanelGoesWhenNothingIsLocked) {
  Start(100);
  OpenVault();
  EXPECT_TRUE(Shown(popup->UnlockPanel()));
  // The first tap costs 0 and the second 20, so 100 gems become 80 while the third item stays
  // locked and keeps the panel up.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(s.Tap(UnlockButton()));
  EXPECT_EQ(s.Gem().Value(), 80.0);
  EXPECT_TRUE(Shown(popup->UnlockPanel()));
  ASSERT_TRUE(s.Tap(UnlockButton()));  // 30 more: the last locked item
  EXPECT_EQ(s.Gem().Value(), 50.0);
  // The saved balance is compared as well, so a payment that changed only the running value would
  // fail here.
  EXPECT_EQ(Prefs::Gem(), 50.0);
  EXPECT_FALSE(Shown(popup->UnlockPanel()));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Tile(i)->LevelText()->GetText(), "Level 1");
  // Shown again later, the panel stays hidden.
  s.Tap("ExitVaultButton");
  OpenVault();
  EXPECT_FALSE(Shown(popup->UnlockPanel()));
}

TEST_F(VaultScreensTest, ALockedTileOpensNothingAnUnlockedOneOpensItsDetail) {
  Start(0);
  OpenVault();
  // The tap does land on the tile, so the missing detail screen comes from the lock and not from a
  // missed press.
  ASSERT_TRUE(s.Tap(Tile(0)->Object()));
  EXPECT_EQ(Detail(), nullptr);
  ASSERT_TRUE(s.Tap(UnlockButton()));
  ASSERT_TRUE(s.Tap(Tile(0)->Object()));
  DetailVaultPopup* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Vault(), s.VaultItem(0));
  EXPECT_EQ(detail->TitleText()->GetText(), "Item 0");
  EXPECT_EQ(detail->LevelText()->GetText(), "Lv.1");
  EXPECT_EQ(detail->ShortDesText()->GetText(), "Short 0");
  // Item 0 is worth 15 at level 1 and 25 at level 2: the description and the current text take the
  // first value, the next text the second.
  EXPECT_EQ(detail->DesText()->GetText(), "Bonus 15");
  EXPECT_EQ(detail->CurrentText()->GetText(), "x15");
  EXPECT_EQ(detail->NextText()->GetText(), "x25");
  EXPECT_TRUE(Shown(detail->Arrow()));
  EXPECT_TRUE(Shown(detail->NextText()->Object()));
  EXPECT_EQ(detail->ThumbImage()->GetSprite(), s.VaultItem(0)->Sprite());
  // The vault screen stays underneath.
  EXPECT_TRUE(popup->Object()->ActiveInScene());
}

TEST_F(VaultScreensTest, UpgradingFromTheDetailUpdatesItAndTheTileAtOnceUpToTheMaximum) {
  Start(100);
  OpenVault();
  ASSERT_TRUE(s.Tap(UnlockButton()));
  ASSERT_TRUE(s.Tap(Tile(0)->Object()));
  DetailVaultPopup* detail = Detail();
  ASSERT_NE(detail, nullptr);
  engine::SceneObject* upgrade = detail->Object()->FindChild("UpgradeVaultButton");
  // Searched below the upgrade button because the unlock button's price is also held in a text
  // named GemText.
  EXPECT_EQ(upgrade->FindChild("GemText")->GetComponent<engine::Text>()->GetText(), "5");
  EXPECT_TRUE(Shown(upgrade->FindChild("GemUnlock")));
  EXPECT_FALSE(Shown(upgrade->FindChild("Max")));

  // The first upgrade costs 5 (100 to 95) and the second 10 (95 to 85). The tile on the screen
  // underneath must follow without being reopened.
  ASSERT_TRUE(s.Tap(upgrade));
  EXPECT_EQ(s.VaultItem(0)->Level(), 2);
  EXPECT_EQ(s.Gem().Value(), 95.0);
  EXPECT_EQ(detail->LevelText()->GetText(), "Lv.2");
  EXPECT_EQ(detail->CurrentText()->GetText(), "x25");
  EXPECT_EQ(detail->NextText()->GetText(), "x35");
  EXPECT_EQ(Tile(0)->LevelText()->GetText(), "Level 2");
  EXPECT_EQ(upgrade->FindChild("GemText")->GetComponent<engine::Text>()->GetText(), "10");

  ASSERT_TRUE(s.Tap(upgrade));  // level 3 of 0..3: the maximum
  EXPECT_EQ(s.Gem().Value(), 85.0);
  EXPECT_EQ(detail->LevelText()->GetText(), "Lv.3");
  EXPECT_EQ(detail->CurrentText()->GetText(), "x35");
  EXPECT_TRUE(Shown(upgrade->FindChild("Max")));
  EXPECT_FALSE(Shown(upgrade->FindChild("GemUnlock")));
  EXPECT_FALSE(Shown(upgrade->FindChild("FreeUnlock")));
  // Level 3 has no next value, so the arrow and the next text both go.
  EXPECT_FALSE(Shown(detail->Arrow()));
  EXPECT_FALSE(Shown(detail->NextText()->Object()));

  // The 85 gems would cover another step at the last price of 10, so it is the maximum that stops
  // this press, and it does so without a toast.
  ASSERT_TRUE(s.Tap(upgrade));  // at the maximum: nothing
  EXPECT_EQ(s.VaultItem(0)->Level(), 3);
  EXPECT_EQ(s.Gem().Value(), 85.0);
  EXPECT_TRUE(s.Toasts().empty());

  s.Tap("ExitDetailVaultButton");
  EXPECT_FALSE(detail->Object()->ActiveInScene());
  EXPECT_TRUE(popup->Object()->ActiveInScene());
}

TEST_F(VaultScreensTest, AnUpgradeWithoutTheGemsShowsTheToastAndChangesNothing) {
  Start(0);
  OpenVault();
  ASSERT_TRUE(s.Tap(UnlockButton()));
  ASSERT_TRUE(s.Tap(Tile(0)->Object()));
  // The step from level 1 costs 5 and none are held, as the only unlock so far was the free one.
  ASSERT_TRUE(s.Tap(Detail()->Object()->FindChild("UpgradeVaultButton")));
  EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Not Enough Gem"});
  EXPECT_EQ(s.VaultItem(0)->Level(), 1);
  EXPECT_EQ(Detail()->LevelText()->GetText(), "Lv.1");
}

TEST_F(VaultScreensTest, ValuesOf1000OrMoreUseTheBigNumberFormInTheAuthoredFormats) {
  Start(100);
  // Item 2: 10 (locked), 500, 2500; item 1: 1, 1.5, 2.
  s.Vault().UnlockVault();
  // Three calls bring all three items to level 1, which the expected 500 for item 2 relies on.
  s.Vault().UnlockVault();
  s.Vault().UnlockVault();
  OpenVault();
  // Opened directly instead of through a tile, so SetVault() chooses the item before any text is
  // read.
  DetailVaultPopup* detail = dynamic_cast<DetailVaultPopup*>(s.Show(PopupName::VAULT_DETAIL));
  ASSERT_NE(detail, nullptr);
  detail->SetVault(s.VaultItem(2));
  EXPECT_EQ(detail->DesText()->GetText(), "Bonus 500");
  EXPECT_EQ(detail->NextText()->GetText(), "x2.5K");
  detail->SetVault(s.VaultItem(1));
  EXPECT_EQ(detail->CurrentText()->GetText(), "x1.5");
  EXPECT_EQ(detail->NextText()->GetText(), "x2");
  // The upgraded item is not the one on display, so the detail screen has to be given item 2 again
  // before its 2.5K can be read.
  s.Vault().UpgradeVault(s.VaultItem(2));  // refreshes the shown item (item 1) and the tiles
  EXPECT_EQ(Tile(2)->LevelText()->GetText(), "Level 2");
  detail->SetVault(s.VaultItem(2));
  EXPECT_EQ(detail->DesText()->GetText(), "Bonus 2.5K");

  struct Case {
    float value;
    const char* text;
  };
  // 999.5 stays just under the limit and keeps its decimal, 1000 is the first value shortened, and
  // 1234567 becomes 1.23M with two decimals. These values are exact as floats, so the expected
  // texts do not hang on float rounding.
  for (const Case c :
       {Case{999.5f, "999.5"}, Case{1000, "1K"}, Case{1500, "1.5K"}, Case{0.25f, "0.25"}, Case{1234567, "1.23M"}})
    EXPECT_EQ(DetailVaultPopup::ValueText(c.value), c.text) << c.value;
}

TEST_F(VaultScreensTest, TheUnlockButtonIgnoresAPressWhenNothingIsLeftToUnlock) {
  Start(5);
  OpenVault();
  engine::SceneObject* button = UnlockButton();
  // Unlocking through the controller takes no gems: three items go through with only 5 held, and
  // the balance is still 5 at the end. Charging the price belongs to the button's path.
  for (int i = 0; i < 3; ++i) s.Vault().UnlockVault();
  EXPECT_FALSE(Shown(popup->UnlockPanel()));
  // Reached from code anyway (the panel is what keeps a finger off it): no gem is "paid" back.
  button->GetComponent<BaseButton>()->OnClick();
  EXPECT_EQ(s.Gem().Value(), 5.0);
}

}  // namespace
