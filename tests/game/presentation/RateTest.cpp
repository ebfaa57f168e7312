// The rating prompt: its question, the star picker under a finger (press, drag across, drag off),
// the rate button sending three stars or more to the store page once ever, the decline button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/data/Prefs.h"
#include "game/presentation/RateCtrl.h"
#include "game/presentation/RatePopup.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// A platform that records the store pages asked for.
class StorePlatform : public engine::Platform {
 public:
  explicit StorePlatform(std::vector<std::string>* opened) : opened_(opened) {}
  // The view is copied into a string, so the record does not depend on how long the caller's text
  // lives.
  void OpenStorePage(std::string_view appIdentifier) override { opened_->emplace_back(appIdentifier); }

 private:
  std::vector<std::string>* opened_;
};

class RateTest : public ::testing::Test {
 protected:
  // Runs before the world is started: each test calls Start() itself, so one can still swap the
  // platform first. The platform only borrows the list, which the fixture owns.
  void SetUp() override {
    engine::Application::SetIdentity("Snack Town", "1.0", "com.example.snacktown");
    engine::Application::SetPlatform(std::make_unique<StorePlatform>(&opened));
  }
  void Start() {
    s.Popup("RATE", "RatePopup", screens2::RatePopupJson());
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // Also refreshes the picker, which is null when the popup is missing or of another type. Call it
  // again after a restart, so the picker is looked up in the new scene.
  RatePopup* Show() {
    auto* popup = dynamic_cast<RatePopup*>(s.Show(PopupName::RATE));
    s.Frames(1);
    picker = popup ? popup->Object()->GetComponentInChildren<RateCtrl>() : nullptr;
    return popup;
  }
  engine::Vec2 StarAt(int i) {
    return engine::RectTransform::Of(s.Find("Star" + std::to_string(i)))->ScreenRect().Center();
  }
  int Filled() {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += s.Find("Star" + std::to_string(i))->FindChild("Filled")->ActiveInScene() ? 1 : 0;
    return n;
  }
  void Pick(int star) { s.TapAt(StarAt(star)); }
  bool Shown() { return s.PopupOf<RatePopup>(PopupName::RATE)->Object()->ActiveInScene(); }

  Screens2World s;
  RateCtrl* picker = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RateTest, ThePromptAsksWithTheGamesNameAndStartsWithNoStar) {
  Start();
  RatePopup* popup = Show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Text()->GetText(), "Enjoying Snack Town?");
  // The count is a zero-based index: -1 is no choice, 0 is one star and 4 is all five. Filled()
  // therefore gives the index plus one.
  EXPECT_EQ(picker->StarCount(), -1);
  EXPECT_EQ(Filled(), 0);
}

TEST_F(RateTest, APressFillsUpToTheStarUnderTheFingerAndADragFollowsIt) {
  Start();
  Show();
  Pick(2);
  EXPECT_EQ(picker->StarCount(), 2);
  EXPECT_EQ(Filled(), 3);
  // Pressed without a release, so the moves that follow count as one drag of the same finger.
  s.Press(StarAt(0));
  EXPECT_EQ(Filled(), 1);
  for (int i = 1; i <= 4; ++i) s.MoveTo(StarAt(i));
  EXPECT_EQ(picker->StarCount(), 4);
  EXPECT_EQ(Filled(), 5);
  s.MoveTo(StarAt(3));
  EXPECT_EQ(Filled(), 4);
  s.MoveTo(StarAt(3) + engine::Vec2{0, 400});  // off the stars: the choice stays
  s.Release(StarAt(3) + engine::Vec2{0, 400});
  EXPECT_EQ(picker->StarCount(), 3);
  EXPECT_EQ(Filled(), 4);
}

TEST_F(RateTest, FewerThanThreeStarsOnlyClose) {
  // -1 stands for no tap at all; 0 and 1 are one and two stars. Each round builds its own world,
  // while the list of opened pages is shared, so a page opened in any round would show.
  for (int star : {-1, 0, 1}) {
    Screens2World world;
    world.Popup("RATE", "RatePopup", screens2::RatePopupJson());
    ASSERT_TRUE(world.Start()) << world.Error();
    world.Show(PopupName::RATE);
    world.Frames(1);
    if (star >= 0)
      world.TapAt(engine::RectTransform::Of(world.Find("Star" + std::to_string(star)))->ScreenRect().Center());
    ASSERT_TRUE(world.Tap("RateButton"));
    EXPECT_FALSE(world.PopupOf<RatePopup>(PopupName::RATE)->Object()->ActiveInScene()) << star;
    EXPECT_TRUE(opened.empty()) << star;
    EXPECT_FALSE(Prefs::IsRate()) << star;
  }
}

TEST_F(RateTest, ThreeStarsOrMoreOpenTheStorePageOnceEverAlsoAfterARestart) {
  Start();
  Show();
  // Index 2 is the third star, the lowest choice that opens the store page.
  Pick(2);
  ASSERT_TRUE(s.Tap("RateButton"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(opened, std::vector<std::string>{"com.example.snacktown"});
  EXPECT_TRUE(Prefs::IsRate());
  // The flag has to be in the store already, since the restart below relies on it to keep the page
  // from opening again.
  EXPECT_FALSE(s.w.store.IsUnsaved(std::string(Prefs::IS_RATE)));

  Show();
  EXPECT_EQ(Filled(), 0);  // every showing starts with no star
  Pick(4);
  ASSERT_TRUE(s.Tap("RateButton"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(opened.size(), 1u);

  s.w.Restart();
  ASSERT_TRUE(s.w.StartScene("Game"));
  s.Frames(1);
  Show();
  Pick(4);
  ASSERT_TRUE(s.Tap("RateButton"));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(Shown());
}

TEST_F(RateTest, OnADesktopFiveStarsOpenNothingButTheRatingIsKept) {
  // Replaces the recording platform from SetUp, so the log line is the evidence that the page was
  // asked for.
  engine::Application::SetPlatform(nullptr);  // the desktop platform: it only logs the page
  Start();
  Show();
  Pick(4);
  // Capturing starts just before the tap, so the line found below can only come from the rate
  // button.
  engine::LogCapture log;
  ASSERT_TRUE(s.Tap("RateButton"));
  EXPECT_TRUE(Prefs::IsRate());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.Contains("Store page requested for com.example.snacktown (no store on this platform)"));
}

TEST_F(RateTest, TheDeclineButtonCloses) {
  Start();
  Show();
  // Five stars would open the page through the rate button, so an empty list here is down to
  // declining and not to a low choice.
  Pick(4);
  ASSERT_TRUE(s.Tap("NoThanksButton"));
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Prefs::IsRate());
}

}  // namespace
