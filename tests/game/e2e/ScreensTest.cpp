// The screens end to end on the real game, driven only through the pointer, the way a finger does:
// the loading screen and tap to play, the opening popup, unlocking the first dish, the upgrade
// tutorial's upgrade screen and a purchase, levelling a dish up on its panel, collecting a tip,
// hiring staff and unpacking the box. Checks the gold, the saved state and what each screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/BoxStaffCtrl.h"
#include "game/core/TipCtrl.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/UILoading.h"
#include "game/ui/OpenPopup.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"
#include "game/ui/UpgradeDishButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// Customers keep paying while a screen is up, so a purchase shows as the one fall of the gold among
// the rises: what it took is summed from the falls, exactly.
class GoldSpent {
 public:
  explicit GoldSpent(double now) : last_(now) {
    connection_ = GoldCtrl::OnGoldChanged.Subscribe([this](double total) {
      if (total < last_) spent_ += last_ - total;
      last_ = total;
    });
  }
  ~GoldSpent() { connection_.Disconnect(); }
  double Spent() const { return spent_; }

 private:
  engine::Connection connection_;
  double last_;
  double spent_ = 0;
};

class ScreensEndToEnd : public ::testing::Test {
 protected:
  // Plays on (no input) until `done` holds, at most `seconds` of game time.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    const double end = s.Scene().Time() + seconds;
    while (s.Scene().Time() < end) {
      if (done()) return true;
      s.Idle();
    }
    return done();
  }
  std::string TextOf(std::string_view name) {
    engine::SceneObject* o = s.Find(name);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
  void TapUi(std::string_view name) {
    engine::SceneObject* o = s.Find(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->ActiveInScene()) << name;
    s.Tap(UiTestWorld::CentreOf(o));
    s.Idle(2);
  }
  template <class T>
  T* FirstActive() {
    std::vector<T*> all;
    s.Scene().FindObjectsOfType<T>(all, false);
    return all.empty() ? nullptr : all.front();
  }
  void ExpectSavedGold() {
    EXPECT_DOUBLE_EQ(Prefs::Gold(), s.Gold());
    EXPECT_EQ(TextOf("GoldText"), NumberFormat::Format(s.Gold()));
  }

  ScreensWorld s;
};

TEST_F(ScreensEndToEnd, AFirstSessionThroughThePointer) {
  ASSERT_TRUE(s.Start()) << s.Error();
  const RestaurantSO* restaurant = GameManager::Instance()->RestaurantSO();
  ASSERT_NE(restaurant, nullptr);

  // --- loading: the bar fills for 3 s, then tap to play -------------------------------------------
  UILoading* loading = s.Scene().FindObjectOfType<UILoading>();
  ASSERT_NE(loading, nullptr);
  s.IdleSeconds(1.5);
  EXPECT_NEAR(loading->Fill()->FillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(loading->Button()->ActiveInScene());
  s.Tap({540, 700});  // too early: the screen takes the press, nothing starts
  s.IdleSeconds(1.7);
  EXPECT_TRUE(loading->Button()->ActiveInScene());
  EXPECT_FALSE(GameManager::Instance()->IsLoadingDone());
  s.Tap({540, 960});
  s.Idle(2);
  EXPECT_FALSE(loading->Object()->ActiveInScene());

  // --- the opening popup of a restaurant never opened -------------------------------------------
  ASSERT_TRUE(s.Shown("OpenPopup"));
  EXPECT_EQ(TextOf("Title"), restaurant->RestaurantName());
  EXPECT_TRUE(Prefs::IsOpenRestaurant(restaurant->Name()));
  TapUi("OpenButton");
  s.IdleSeconds(1.3);
  EXPECT_FALSE(s.Shown("OpenPopup"));
  EXPECT_TRUE(GameManager::Instance()->IsLoadingDone());

  // --- the first dish: locked, the unlock panel, unlocked --------------------------------------
  DishCtrl* first = RestaurantCtrl::Instance()->MenuCtrl()->ListDish()[0].Get();
  const std::string firstSpot = first->Object()->Name() + "/Spot";
  ASSERT_EQ(first->Level(), -1);
  const double startGold = s.Gold();
  ASSERT_GE(startGold, first->UnlockPrice());
  ASSERT_TRUE(s.TapWorld(firstSpot));
  s.Idle(2);
  ASSERT_TRUE(s.Shown("UIUnlock"));
  EXPECT_EQ(TextOf("PriceUnlockText"), NumberFormat::Format(first->UnlockPrice()));
  TapUi("UnlockButton");
  EXPECT_EQ(first->Level(), 0);
  EXPECT_EQ(Prefs::GetLeveDish(first->DishType()), 0);
  EXPECT_DOUBLE_EQ(s.Gold(), startGold - first->UnlockPrice());
  EXPECT_FALSE(s.Shown("UIUnlock"));
  ExpectSavedGold();

  // --- customers pay; the first affordable upgrade starts the upgrade tutorial ------------------
  const UpgradeSO* upgrades = UpgradeCtrl::Instance()->Upgrade();
  ASSERT_NE(upgrades, nullptr);
  ASSERT_TRUE(PlayUntil([] { return UpgradeCtrl::Instance()->CanUpgrade(); }, 600.0)) << "gold " << s.Gold();
  s.Idle(2);
  EXPECT_TRUE(Prefs::IsTutorialUpgrade());
  ASSERT_TRUE(s.Shown("UpgradesButton"));  // the bottom row appeared with the tutorial
  EXPECT_TRUE(s.Find("UpgradesButton")->FindChild("CanUpgradeImage")->ActiveInScene());

  TapUi("UpgradesButton");
  s.IdleSeconds(0.3);
  ASSERT_TRUE(s.Shown("UpgradePopup"));
  auto* list = s.Scene().FindObjectOfType<UpgradeGenerateItem>();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->UpgradeItems().empty());
  // The first row whose button the gold allows.
  UpgradeItem* row = nullptr;
  for (const auto& r : list->UpgradeItems())
    if (r->UpgradeButton()->Interactable()) {
      row = r.Get();
      break;
    }
  ASSERT_NE(row, nullptr);
  Upgrade* bought = row->Upgrade();
  const size_t rowsBefore = list->UpgradeItems().size();
  EXPECT_EQ(row->TitleText()->GetText(), bought->Title());
  EXPECT_EQ(row->PriceText()->GetText(), NumberFormat::Format(bought->Price()));
  GoldSpent buying(s.Gold());
  s.Tap(UiTestWorld::CentreOf(row->UpgradeButton()->Object()));
  s.Idle(2);
  EXPECT_TRUE(bought->IsUpgrade());
  EXPECT_TRUE(Prefs::IsUpgrade(bought->Id()));
  EXPECT_EQ(buying.Spent(), bought->Price());
  EXPECT_TRUE(row->IsLeaving());  // out of sight at once; its place goes once the finger is off
  EXPECT_EQ(list->UpgradeItems().size(), rowsBefore - 1);
  ExpectSavedGold();
  EXPECT_FALSE(TutorialManager::Instance()->IsShowTutorial());  // both steps passed
  TapUi("CloseButton");
  s.IdleSeconds(0.3);
  EXPECT_FALSE(s.Shown("UpgradePopup"));
  EXPECT_FALSE(row->Object()->ActiveSelf());

  // --- the dish panel: level the first dish up --------------------------------------------------
  ASSERT_TRUE(PlayUntil([&] { return s.Gold() >= first->UpgradePrice() + 5; }, 600.0));
  ASSERT_TRUE(s.TapWorld(firstSpot));
  s.Idle(2);
  ASSERT_TRUE(s.Shown("UIInfoDish"));
  EXPECT_EQ(TextOf("LevelText"), "Level 1");
  const double cost = first->UpgradePrice();
  GoldSpent levelling(s.Gold());
  auto* info = s.Scene().FindObjectOfType<UIDishInfo>();
  s.Tap(UiTestWorld::CentreOf(info->LevelUpButton()->Object()));
  s.Idle(2);
  EXPECT_EQ(first->Level(), 1);
  EXPECT_EQ(Prefs::GetLeveDish(first->DishType()), 1);
  EXPECT_EQ(TextOf("LevelText"), "Level 2");
  EXPECT_EQ(levelling.Spent(), cost);
  EXPECT_TRUE(s.Shown("UIInfoDish"));  // pressing inside the panel keeps it open
  s.Tap(ScreensWorld::ScreenOfWorld({0.0f, -4.0f, 0.0f}));
  s.Idle(2);
  EXPECT_FALSE(s.Shown("UIInfoDish"));
  ExpectSavedGold();

  // --- a tip left on a table -------------------------------------------------------------------
  ASSERT_TRUE(PlayUntil([&] { return FirstActive<TipCtrl>() != nullptr; }, 900.0));
  TipCtrl* tip = FirstActive<TipCtrl>();
  s.Idle(30);  // the customer who left it walks off
  const double pile = tip->TotalTip();
  ASSERT_GT(pile, 0.0);
  const double beforeTip = s.Gold();
  s.TapWorld(tip->Object());
  s.Idle();
  EXPECT_FALSE(tip->Object()->ActiveSelf());
  EXPECT_GE(s.Gold(), beforeTip + pile);
  EXPECT_LE(s.Gold(), beforeTip + pile + 30.0);
  ExpectSavedGold();

  // --- hire staff: the staff member arrives boxed; unpack the box ------------------------------
  const Upgrade* hire = nullptr;
  for (const auto& u : upgrades->Upgrades())
    if (u->UpgradeEnum() == UpgradeEnum::STAFF && !u->IsUpgrade()) {
      hire = u.get();
      break;
    }
  ASSERT_NE(hire, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return s.Gold() >= hire->Price(); }, 1200.0));
  TapUi("UpgradesButton");
  s.IdleSeconds(0.3);
  UpgradeItem* hireRow = nullptr;
  for (const auto& r : list->UpgradeItems())
    if (r->Upgrade() == hire) hireRow = r.Get();
  ASSERT_NE(hireRow, nullptr);
  ASSERT_TRUE(hireRow->UpgradeButton()->Interactable());
  // Rows below the visible part of the list scroll into view first.
  engine::SceneObject* buy = hireRow->UpgradeButton()->Object();
  for (int i = 0; i < 10 && UiTestWorld::CentreOf(buy).y < 500; ++i) s.Drag({540, 700}, {540, 1300});
  s.Idle(30);
  s.Tap(UiTestWorld::CentreOf(buy));
  s.Idle(2);
  EXPECT_TRUE(Prefs::IsUpgrade(hire->Id()));
  TapUi("CloseButton");
  s.IdleSeconds(0.3);
  BoxStaffCtrl* box = FirstActive<BoxStaffCtrl>();
  ASSERT_NE(box, nullptr);
  s.TapWorld(box->Object());
  s.Idle();
  EXPECT_FALSE(box->Object()->ActiveSelf());
  ExpectSavedGold();
}

}  // namespace
