// The lifetime statistics and the display settings on the real scene: what a minute of service
// counts, the statistics screen opened from the settings through the pointer, the figures kept
// through a real renovation; the number notation and text size chosen in the settings, saved, and in
// force from the start of the next launch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/data/DisplaySettings.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/TimeUtils.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/ui/StatisticsPopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

class StatisticsSettingsTest : public ::testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetIsTutorialUpgrade(true);  // no tutorial step in the way
    prepare();
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
  }
  void TearDown() override {
    NumberFormat::SetNotation(NumberFormat::Notation::SUFFIXES);
    engine::Canvas::SetTextScale(1.0f);
  }
  std::string TextOf(std::string_view name) {
    engine::SceneObject* o = s.Find(name);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<no text>";
  }
  void TapName(std::string_view name) {
    s.Tap(UiTestWorld::CentreOf(s.Find(name)));
    s.IdleSeconds(0.6);  // the show clip
  }

  ScreensWorld s;
  std::function<void()> prepare = [] {};
};

TEST_F(StatisticsSettingsTest, AMinuteOfServiceIsCountedWhereEachThingHappensAndSurvivesARenovation) {
  prepare = [] { Prefs::SetLevelDish(DishType::Orange_Juice, 0); };
  Start();
  StatisticsCtrl* statistics = StatisticsCtrl::Instance();
  ASSERT_NE(statistics, nullptr);
  statistics->Flush();
  EXPECT_EQ(Prefs::StatDishesServed(), 0) << "a save without the figures starts them at zero";
  const double played0 = Prefs::StatTimePlayed();
  const double started = s.Scene().Time();

  // Every gold gain of a minute left alone is a served dish (nobody taps a tip or a reward).
  double last = s.Gold(), gained = 0;
  int gains = 0;
  engine::ScopedConnection c = GoldCtrl::OnGoldChanged.Subscribe([&](double gold) {
    if (gold > last) {
      gained += gold - last;
      ++gains;
    }
    last = gold;
  });
  s.IdleSeconds(70);
  statistics->Flush();
  ASSERT_GE(gains, 2);
  EXPECT_EQ(Prefs::StatDishesServed(), gains);
  EXPECT_DOUBLE_EQ(Prefs::StatGoldEarned(), gained);
  EXPECT_GT(Prefs::StatCustomers(), 0);
  EXPECT_LE(Prefs::StatCustomers(), gains) << "a customer is served one or two dishes";
  EXPECT_GT(Prefs::StatBestGoldPerMinute(), 0);
  EXPECT_LE(Prefs::StatBestGoldPerMinute(), gained);
  EXPECT_NEAR(Prefs::StatTimePlayed() - played0, s.Scene().Time() - started, 0.05);

  // The screen, from the settings, through the pointer.
  s.Popups().ShowPopup(PopupName::SETTING);
  s.IdleSeconds(0.6);
  TapName("StatisticsButton");
  ASSERT_TRUE(s.Find("StatisticsPopup") && s.Find("StatisticsPopup")->ActiveInScene());
  EXPECT_EQ(TextOf("DishesServedText"), NumberFormat::Format(Prefs::StatDishesServed()));
  EXPECT_EQ(TextOf("GoldEarnedText"), NumberFormat::Format(Prefs::StatGoldEarned()));
  EXPECT_EQ(TextOf("CustomersText"), NumberFormat::Format(Prefs::StatCustomers()));
  EXPECT_EQ(TextOf("RenovationsText"), "0");
  EXPECT_EQ(TextOf("TimePlayedText"), TimeUtils::ConvertDuration(Prefs::StatTimePlayed()));
  EXPECT_EQ(TextOf("BestGoldPerMinuteText"), NumberFormat::Format(Prefs::StatBestGoldPerMinute()));
  s.Tap(UiTestWorld::CentreOf(s.Find("StatisticsPopup")->FindChild("CloseButton")));
  s.IdleSeconds(0.6);
  EXPECT_FALSE(s.Find("StatisticsPopup")->ActiveInScene());
  s.Popups().HidePopup(PopupName::SETTING);
  s.IdleSeconds(0.6);

  // A real renovation: the restaurant, its gold, levels and upgrades start over; the figures stay.
  const int dishes = Prefs::StatDishesServed(), customers = Prefs::StatCustomers();
  const double earned = Prefs::StatGoldEarned(), best = Prefs::StatBestGoldPerMinute();
  GameManager::Instance()->Renovate();
  s.IdleSeconds(4);
  ASSERT_EQ(Prefs::Restaurant(), 1);
  EXPECT_EQ(Prefs::StatRenovations(), 1);
  EXPECT_GE(Prefs::StatDishesServed(), dishes);
  EXPECT_GE(Prefs::StatCustomers(), customers);
  EXPECT_GE(Prefs::StatGoldEarned(), earned);
  EXPECT_GE(Prefs::StatBestGoldPerMinute(), best);
}

TEST_F(StatisticsSettingsTest, NotationAndTextSizeAreChosenInTheSettingsSavedAndInForceAtOnce) {
  Start();
  s.SetGold(1500);
  ASSERT_EQ(TextOf("GoldText"), "1.5K");
  s.Popups().ShowPopup(PopupName::SETTING);
  s.IdleSeconds(0.6);
  EXPECT_EQ(TextOf("ValueText"), "1.5K");  // the first choice row is the notation

  TapName("NumberNotationButton");
  EXPECT_EQ(Prefs::NumberNotation(), 1);
  EXPECT_EQ(NumberFormat::CurrentNotation(), NumberFormat::Notation::SCIENTIFIC);
  EXPECT_EQ(TextOf("GoldText"), "1.5e3") << "the counter on screen is written again";
  EXPECT_EQ(s.Find("NumberNotationButton")->FindChild("ValueText")->GetComponent<engine::Text>()->GetText(), "1.5e3");

  TapName("TextSizeButton");
  EXPECT_EQ(Prefs::TextSize(), 1);
  EXPECT_FLOAT_EQ(engine::Canvas::TextScale(), DisplaySettings::kLargeTextScale);
  EXPECT_EQ(s.Find("TextSizeButton")->FindChild("ValueText")->GetComponent<engine::Text>()->GetText(), "Large");

  TapName("NumberNotationButton");
  TapName("TextSizeButton");
  EXPECT_EQ(Prefs::NumberNotation(), 0);
  EXPECT_EQ(TextOf("GoldText"), "1.5K");
  EXPECT_FLOAT_EQ(engine::Canvas::TextScale(), 1.0f);
}

TEST_F(StatisticsSettingsTest, ASavedChoiceIsInForceFromTheStartOfTheGame) {
  prepare = [] {
    Prefs::SetNumberNotation(1);
    Prefs::SetTextSize(1);
    Prefs::SetGold(25000);
  };
  Start();
  EXPECT_EQ(TextOf("GoldText"), "2.5e4");
  EXPECT_FLOAT_EQ(engine::Canvas::TextScale(), DisplaySettings::kLargeTextScale);
}

TEST_F(StatisticsSettingsTest, TimeNotYetSavedIsWrittenWhenTheGameLosesFocus) {
  Start();
  StatisticsCtrl::Instance()->Flush();
  const double saved = Prefs::StatTimePlayed();
  s.IdleSeconds(0.5);  // less than the second after which it is written anyway
  EXPECT_DOUBLE_EQ(Prefs::StatTimePlayed(), saved);
  engine::Application::SetFocus(false);
  EXPECT_NEAR(Prefs::StatTimePlayed(), saved + 0.5, 0.05);
  engine::Application::SetFocus(true);
}

TEST_F(StatisticsSettingsTest, TheCreditsOpenFromTheSettingsAndNameTheFontAndLibraries) {
  Start();
  s.Popups().ShowPopup(PopupName::SETTING);
  s.IdleSeconds(0.6);
  TapName("CreditsButton");
  ASSERT_TRUE(s.Find("CreditsPopup") && s.Find("CreditsPopup")->ActiveInScene());
  EXPECT_NE(TextOf("FontText").find("DejaVu"), std::string::npos);
  EXPECT_NE(TextOf("LibrariesText").find("SQLite"), std::string::npos);
  s.Tap(UiTestWorld::CentreOf(s.Find("CreditsPopup")->FindChild("CloseButton")));
  s.IdleSeconds(0.6);
  EXPECT_FALSE(s.Find("CreditsPopup")->ActiveInScene());
  EXPECT_TRUE(s.Find("SettingPopup")->ActiveInScene()) << "back on the settings";
}

}  // namespace
