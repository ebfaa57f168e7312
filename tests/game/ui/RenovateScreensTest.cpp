// Renovation through the screens: the renovation screen's comparison, price, checklist and button
// state, the renovate button asking first and the confirm starting one renovation 0.3 s later, the loading screen's
// bar, hold and event, the counters and the opening popup coming back, the home entry's badge, and the last restaurant
// of a city that only says "Coming soon".
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/ui/LoadingRenovatePopup.h"
#include "game/ui/OpenPopup.h"
#include "game/ui/OpenRenovateButton.h"
#include "game/ui/RenovateConfirmPopup.h"
#include "game/ui/RenovatePopup.h"
#include "tests/game/RecordingPlatformScope.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// Walks the renovation screens in a small game built from content strings. Start registers the
// popups and the home button, writes the saved restaurant and gold, and only then starts the
// world, so it must come before any other helper. The tests then set gold, tap objects and let
// time pass through the shared world `s`, and read the outcome back from the popups, Prefs and
// GameManager. RenovateAndConfirm takes both presses in a row, after which a short delay still has
// to run before the saved restaurant changes.
class RenovateScreensTest : public ::testing::Test {
 protected:
  // City 0: Alpha, Bravo (1500 to reach), Charlie (3000); city 1: Delta.
  void Start(int restaurant = 0, const std::string& loadingTime = "") {
    s.Game({{"Alpha", "Bravo", "Charlie"}, {"Delta"}});
    s.Popup("RENOVATE", "RenovatePopup", screens2::RenovatePopupJson("Cities"));
    s.Popup("LOADING_RENOVATE", "LoadingRenovatePopup", screens2::LoadingRenovatePopupJson(loadingTime));
    s.Popup("RENOVATE_CONFIRM", "RenovateConfirmPopup", screens2::RenovateConfirmPopupJson());
    s.Popup("OPEN", "OpenPopup",
            R"({"name": "OpenPopup", "components": [{"class": "RectTransform"}, {"class": "OpenPopup"}]})");
    s.CanvasChild(R"({"name": "Home", "components": [{"class": "RectTransform"}], "children": [)" +
                  screens2::ButtonNode("RenovateButton", "OpenRenovateButton", 0, 0, R"({"name": "CanUpgradeImage"})") +
                  "]}");
    Prefs::SetRestaurant(restaurant);
    // Index and name are saved as a pair for the same restaurant of city 0; an index other than 0
    // or 1 gets Charlie's name.
    Prefs::SetRestaurantName(restaurant == 0 ? "Alpha" : restaurant == 1 ? "Bravo" : "Charlie");
    // 10 gold is below both prices, 1500 and 3000, so a test begins unable to renovate and raises
    // the gold itself.
    Prefs::SetGold(10);
    // A failed ASSERT returns from the function it stands in, and gtest needs that function to
    // return void, as Start does.
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Seconds(1.2);  // the upgrade list is loaded: gold now decides renovation
  }
  // Shows the screen by name and not through the home button, then runs one frame before the
  // caller reads it.
  RenovatePopup* Open() {
    s.Show(PopupName::RENOVATE);
    s.Frames(1);
    return s.PopupOf<RenovatePopup>(PopupName::RENOVATE);
  }
  bool Interactable(RenovatePopup* p) { return p->UpgradeButton()->Interactable(); }
  RenovateConfirmPopup* Question() { return s.PopupOf<RenovateConfirmPopup>(PopupName::RENOVATE_CONFIRM); }
  // A popup stays active in the scene while its hide clip plays, so being active is not enough: a
  // question on its way out counts as no longer asked. The null check comes first, for a question
  // not yet created.
  bool Asked() { return Question() && Question()->Object()->ActiveInScene() && !Question()->IsHiding(); }
  // Presses the renovate button, then the question's confirm.
  bool RenovateAndConfirm(RenovatePopup* p) {
    // The && chain keeps the order: confirm is tapped only if the first press landed and the
    // question is up, so false means that one of the three steps failed.
    return s.Tap(p->UpgradeButton()->Object()) && Asked() && s.Tap(Question()->ConfirmButton()->Object());
  }

  Screens2World s;
};

TEST_F(RenovateScreensTest, TheScreenComparesWithTheNextRestaurantAndFollowsTheGold) {
  Start(0);
  RenovatePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->BeforeNameText()->GetText(), "Alpha");
  EXPECT_EQ(popup->BeforeImage()->GetSprite()->Name(), "AlphaThumb");
  EXPECT_EQ(popup->AfterNameText()->GetText(), "Bravo");
  EXPECT_EQ(popup->AfterImage()->GetSprite()->Name(), "BravoThumb");
  EXPECT_TRUE(popup->AfterImage()->Object()->ActiveInScene());
  EXPECT_FALSE(popup->ComingSoonImage()->ActiveInScene());
  EXPECT_EQ(popup->PriceText()->GetText(), "1.5K");
  EXPECT_TRUE(popup->UpgradeButton()->Object()->ActiveInScene());
  EXPECT_FALSE(Interactable(popup));

  // The price itself is enough: 1499 refuses, 1500 allows, and taking 1 away refuses again. The
  // screen stays open throughout, so the button has to follow each change of gold.
  s.Gold().SetGoldValue(1499);
  EXPECT_FALSE(Interactable(popup));
  s.Gold().SetGoldValue(1500);
  EXPECT_TRUE(s.Upgrades().CanRenovate());
  EXPECT_TRUE(Interactable(popup));
  s.Gold().GoldValueChange(-1);
  EXPECT_FALSE(Interactable(popup));
}

TEST_F(RenovateScreensTest, TheLastRestaurantOfACitySaysComingSoonAndOffersNothing) {
  // Beginning in Bravo makes the price text read 3K, the value that must still be there when the
  // screen is reopened in Charlie.
  Start(1);
  RenovatePopup* popup = Open();
  EXPECT_EQ(popup->PriceText()->GetText(), "3K");
  s.Tap("ExitRenovateButton");
  EXPECT_FALSE(popup->Object()->ActiveInScene());

  Prefs::SetRestaurant(2);  // as if renovated into Charlie
  // Far more gold than any price here, so the hidden button can't be put down to a lack of gold.
  s.Gold().SetGoldValue(1e12);
  popup = Open();
  EXPECT_EQ(popup->BeforeNameText()->GetText(), "Charlie");
  EXPECT_EQ(popup->AfterNameText()->GetText(), "Coming soon");
  EXPECT_FALSE(popup->AfterImage()->Object()->ActiveInScene());
  EXPECT_TRUE(popup->ComingSoonImage()->ActiveInScene());
  EXPECT_FALSE(popup->UpgradeButton()->Object()->ActiveInScene());
  EXPECT_EQ(popup->PriceText()->GetText(), "3K");  // left as it was
}

TEST_F(RenovateScreensTest, TheButtonAsksFirstAndOneConfirmRenovatesOnce0Point3SecondsLater) {
  // In place before the world starts, so the pulse count at the end covers the whole test.
  RecordingPlatformScope device;
  Start(0);
  RenovatePopup* popup = Open();
  s.Gold().SetGoldValue(2000);
  ASSERT_TRUE(Interactable(popup));
  engine::SceneObject* button = popup->UpgradeButton()->Object();

  // The press only asks: where to, and what stays and what starts over.
  ASSERT_TRUE(s.Tap(button));
  ASSERT_TRUE(Asked());
  const std::string question(Question()->MessageText()->GetText());
  // rfind with position 0 can match only at the very start, so this checks how the question
  // begins.
  EXPECT_EQ(question.rfind("Move on to the Bravo?", 0), 0u) << question;
  EXPECT_NE(question.find("gems and your vault bonuses"), std::string::npos) << question;
  EXPECT_NE(question.find("Gold, dish levels and upgrades start over"), std::string::npos) << question;
  // Longer than the 0.3 s delay, so a renovation started by the press alone would show by now.
  s.Seconds(1);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  EXPECT_TRUE(popup->Object()->ActiveInScene()) << "the screen stays under the question";

  // Not yet: nothing moves, the screen is still there.
  ASSERT_TRUE(s.Tap("CancelButton"));
  s.Seconds(1);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Prefs::Restaurant(), 0);
  EXPECT_TRUE(popup->Object()->ActiveInScene());

  ASSERT_TRUE(RenovateAndConfirm(popup));
  EXPECT_FALSE(popup->Object()->ActiveInScene());
  EXPECT_FALSE(Question()->ConfirmButton()->Interactable());
  EXPECT_EQ(Prefs::Restaurant(), 0);

  // Reopened at once, while the gold still allows it, and confirmed again.
  popup = Open();
  ASSERT_TRUE(Interactable(popup));
  ASSERT_TRUE(RenovateAndConfirm(popup));
  // Enough for the delay of either confirm to run out. A second renovation would carry the index
  // on to 2, Charlie, which the checks for 1 rule out, also after two more seconds.
  s.Seconds(0.3);
  EXPECT_EQ(Prefs::Restaurant(), 1);
  EXPECT_NE(s.PopupOf<LoadingRenovatePopup>(PopupName::LOADING_RENOVATE), nullptr);
  s.Seconds(2);
  EXPECT_EQ(Prefs::Restaurant(), 1);  // not a second time
  EXPECT_EQ(GameManager::Instance()->RestaurantSO()->Name(), "Bravo");
  EXPECT_EQ(device.Pulses(), 1) << "the renovation is felt once";
}

TEST_F(RenovateScreensTest, TheChecklistFollowsTheGold) {
  Start(0);
  RenovatePopup* popup = Open();
  EXPECT_EQ(popup->ChecklistTitle()->GetText(), "To renovate:");
  EXPECT_EQ(popup->GoldLine()->GetText(), "Gold: 10 / 1.5K");
  EXPECT_TRUE(popup->GoldLine()->GetColor() == RenovatePopup::kToDoColor);
  s.Gold().SetGoldValue(1500);
  EXPECT_EQ(popup->GoldLine()->GetText(), "Gold: 1.5K / 1.5K");
  EXPECT_TRUE(popup->GoldLine()->GetColor() == RenovatePopup::kDoneColor);
  EXPECT_NE(std::string(popup->KeptText()->GetText()).find("vault bonuses"), std::string::npos);
}

TEST_F(RenovateScreensTest, TheLastRestaurantsChecklistHasNoPriceAndPointsAtTheNextCity) {
  Start(2);  // Charlie, the last of City0
  RenovatePopup* popup = Open();
  EXPECT_FALSE(popup->GoldLine()->Object()->ActiveInScene()) << "no price to save up for";
  EXPECT_EQ(popup->ChecklistTitle()->GetText(), "Finish it to travel on to City1:");
}

TEST_F(RenovateScreensTest, TheRenovationRunsUnderTheLoadingScreenAndEndsOnTheOpeningPopup) {
  Start(0);
  // Counted and not just flagged, so a second announcement would show up as 2.
  int loadingDone = 0;
  engine::ScopedConnection c = LoadingRenovatePopup::OnLoadingDone.Subscribe([&] { ++loadingDone; });
  s.Gold().SetGoldValue(1500);
  ASSERT_TRUE(RenovateAndConfirm(Open()));
  // Just past the 0.3 s delay, so the loading screen has only now appeared.
  s.Seconds(0.31);
  auto* loading = s.PopupOf<LoadingRenovatePopup>(PopupName::LOADING_RENOVATE);
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->Object()->ActiveInScene());
  EXPECT_FALSE(s.ActiveInScene("GoldGemPanel"));
  EXPECT_FLOAT_EQ(loading->LoadingTime(), 3.0f);
  s.Seconds(0.55);
  EXPECT_EQ(GameManager::Instance()->Restaurant(), nullptr);  // destroyed at 0.5 s
  s.Seconds(0.5);
  ASSERT_NE(GameManager::Instance()->Restaurant(), nullptr);
  EXPECT_EQ(GameManager::Instance()->Restaurant()->Name(), "Bravo");
  EXPECT_EQ(loadingDone, 0);
  EXPECT_TRUE(loading->Object()->ActiveInScene());
  // The waits since it appeared add up to about 0.01 + 0.55 + 0.5 + 2.5 = 3.56 s, just past the 3
  // s bar and its 0.5 s hold.
  s.Seconds(2.5);  // 3.5 s after it showed
  EXPECT_EQ(loadingDone, 1);
  EXPECT_FALSE(loading->Object()->ActiveInScene());
  EXPECT_TRUE(s.ActiveInScene("GoldGemPanel"));
  auto* open = s.PopupOf<OpenPopup>(PopupName::OPEN);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->Object()->ActiveInScene());
  s.Seconds(2);
  EXPECT_EQ(loadingDone, 1);
}

TEST_F(RenovateScreensTest, TheLoadingBarFillsOverLoadingTimeHoldsHalfASecondThenAnnouncesAndHides) {
  // With a bar of one second, the fill amount equals the seconds elapsed.
  Start(0, R"(, "loadingTime": 1)");
  int loadingDone = 0;
  engine::ScopedConnection c = LoadingRenovatePopup::OnLoadingDone.Subscribe([&] { ++loadingDone; });
  auto* loading = dynamic_cast<LoadingRenovatePopup*>(s.Show(PopupName::LOADING_RENOVATE));
  ASSERT_NE(loading, nullptr);
  engine::Image* fill = loading->Fill();
  ASSERT_NE(fill, nullptr);
  // The first step ran in the showing frame: one frame's delta of the second.
  EXPECT_NEAR(fill->FillAmount(), 1.0 / 60.0, 1e-4);
  s.Seconds(0.5);
  EXPECT_NEAR(fill->FillAmount(), 0.5 + 1.0 / 60.0, 1e-3);
  // With the first frame's step the time is about 1.017 s, yet the fill stops at 1.
  s.Seconds(0.5);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
  EXPECT_EQ(loadingDone, 0);
  // About 1.47 s in, still inside the hold that ends at 1.5 s; the next 0.1 s passes it.
  s.Seconds(0.45);
  EXPECT_EQ(loadingDone, 0);
  EXPECT_TRUE(loading->Object()->ActiveInScene());
  s.Seconds(0.1);
  EXPECT_EQ(loadingDone, 1);
  EXPECT_FALSE(loading->Object()->ActiveInScene());

  // Shown again it starts over from an empty bar; hidden before the end, nothing is announced.
  s.Show(PopupName::LOADING_RENOVATE);
  EXPECT_LT(fill->FillAmount(), 0.1f);
  s.Seconds(0.5);
  PopupManager::Instance()->HidePopup(PopupName::LOADING_RENOVATE);
  // Well beyond the second or so that the bar and hold had left, so the count staying at 1 shows
  // that hiding stopped the run.
  s.Seconds(2);
  EXPECT_EQ(loadingDone, 1);
}

TEST_F(RenovateScreensTest, TheHomeEntryOpensTheScreenAndItsBadgeFollowsTheChangesOnly) {
  Start(0);
  engine::SceneObject* entry = s.Find("RenovateButton");
  auto* button = entry->GetComponent<OpenRenovateButton>();
  EXPECT_TRUE(button->CanRenovate()->ActiveSelf());  // authored state until the first change
  s.Gold().SetGoldValue(1500);
  EXPECT_TRUE(button->CanRenovate()->ActiveSelf());
  // The badge was already on as authored, so this drop is the first change that can be seen on it.
  s.Gold().SetGoldValue(100);
  EXPECT_FALSE(button->CanRenovate()->ActiveSelf());
  entry->SetActive(false);
  s.Gold().SetGoldValue(1500);  // missed while inactive ...
  entry->SetActive(true);
  EXPECT_FALSE(button->CanRenovate()->ActiveSelf());  // ... and not re-read on activation
  // Gold falls below the price and rises past it again, so the change happens while the button is
  // active to notice it.
  s.Gold().SetGoldValue(10);
  s.Gold().SetGoldValue(1600);
  EXPECT_TRUE(button->CanRenovate()->ActiveSelf());

  ASSERT_TRUE(s.Tap(entry));
  auto* popup = s.PopupOf<RenovatePopup>(PopupName::RENOVATE);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Object()->ActiveInScene());
}

}  // namespace
