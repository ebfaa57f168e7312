// The vault, renovation, tutorial and settings screens end to end on the real game, through the same
// pointer path a finger takes: a finished Snack Bar renovated into the Diner from the home overlay,
// the vault tutorial there (open, free unlock, tip jar upgrade), a vault item unlocked and upgraded
// with gems, and the music switched off and on in the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/AssetDatabase.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "game/data/VaultSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/effects/SoundManager.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/MapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/RenovatePopup.h"
#include "game/ui/RestaurantItem.h"
#include "game/ui/RestaurantItemCtrl.h"
#include "game/ui/VaultGenerateItem.h"
#include "game/ui/VaultItem.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

using Kind = engine::RecordingAudioDevice::EventKind;

class Screens2FlowTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioDevice::SetCurrent(&audio); }
  void TearDown() override {
    s.scene.reset();
    engine::AudioDevice::SetCurrent(nullptr);
  }

  // The first active object named `name` below the first active object named `under` (or anywhere).
  engine::SceneObject* Active(std::string_view name, std::string_view under = {}) {
    engine::Scene& scene = s.Scene();
    engine::SceneObject* top = nullptr;
    if (!under.empty()) {
      for (size_t i = 0; i < scene.RootCount() && !top; ++i) top = Walk(*scene.Root(i), under);
      if (!top) return nullptr;
      return Walk(*top, name);
    }
    for (size_t i = 0; i < scene.RootCount(); ++i)
      if (engine::SceneObject* o = Walk(*scene.Root(i), name)) return o;
    return nullptr;
  }
  static engine::SceneObject* Walk(engine::SceneObject& o, std::string_view name) {
    if (!o.ActiveInScene()) return nullptr;
    if (o.Name() == name) return &o;
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (engine::SceneObject* f = Walk(*o.Child(i), name)) return f;
    return nullptr;
  }
  // Taps the control; fails the test when it is not on screen.
  void Press(std::string_view name, std::string_view under = {}) {
    engine::SceneObject* o = Active(name, under);
    ASSERT_NE(o, nullptr) << name << " under " << under;
    s.Tap(ScreensWorld::CentreOf(o));
    s.Idle(2);
  }
  const VaultSO& Item(std::string_view assetName) { return *s.assets.Find<VaultSO>(assetName); }
  double Price(std::string_view assetName, size_t level) {
    return static_cast<double>(Item(assetName).Vaults()[level].PriceUpgrade());
  }
  std::string Text(std::string_view name, std::string_view under) {
    engine::SceneObject* o = Active(name, under);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? std::string(t->GetText()) : std::string("<no ") + std::string(name) + ">";
  }
  // The colour without its alpha, which the popup's fade-in animates.
  static bool SameHue(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  bool MusicPlaying() { return SoundManager::Instance()->BackgroundChannel()->IsPlaying(); }

  // A Snack Bar with every upgrade bought, every dish at its top level and exactly the Diner's price in
  // gold; the upgrade tutorial behind.
  void FinishSnackBar() {
    const auto* upgrades = s.assets.Find<UpgradeSO>("Upgrades_SnackBar");
    ASSERT_NE(upgrades, nullptr);
    for (size_t i = 0; i < upgrades->Upgrades().size(); ++i)
      Prefs::SetUpgrade(upgrades->Upgrades()[i]->Title() + std::to_string(i), true);
    const auto* snackBar = s.assets.Find<RestaurantSO>("SnackBar");
    ASSERT_NE(snackBar, nullptr);
    for (DishType d : {DishType::Orange_Juice, DishType::Soda, DishType::Hot_Dog, DishType::Fries})
      Prefs::SetLevelDish(d, snackBar->DishMaxLevel() - 1);
    const auto* diner = s.assets.Find<RestaurantSO>("Diner");
    ASSERT_NE(diner, nullptr);
    Prefs::SetGold(diner->RenovatePrice());  // just enough
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetRestaurantName("Snack Bar");
    Prefs::OpenRestaurant("SnackBar");
  }

  engine::RecordingAudioDevice audio{true, 8};
  ScreensWorld s;
};

TEST_F(Screens2FlowTest, RenovateThenTheVaultTutorialThenVaultPurchasesThenMusicOffAndOn) {
  ASSERT_TRUE(s.Prepare()) << s.Error();
  FinishSnackBar();
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  EXPECT_TRUE(MusicPlaying());  // from the tap on the loading screen

  // --- renovation from the home overlay ---------------------------------------------------------
  s.IdleSeconds(1.2);  // the upgrade list is loaded: everything bought, the gold is there
  ASSERT_TRUE(UpgradeCtrl::Instance()->CanRenovate());
  engine::SceneObject* badge = Active("CanUpgradeImage", "RenovateButton");
  ASSERT_NE(badge, nullptr);  // the entry's badge lit up with the change
  Press("RenovateButton", "HomePopup");
  ASSERT_TRUE(s.Shown("RenovatePopup"));
  EXPECT_EQ(Active("RestaurantBeforeNameText")->GetComponent<engine::Text>()->GetText(), "Snack Bar");
  EXPECT_EQ(Active("RestaurantAfterNameText")->GetComponent<engine::Text>()->GetText(), "Diner");
  // The price is a balance number of the content: the screen shows whatever the Diner asks.
  const RestaurantSO* diner = engine::AssetDatabase::Current().Find<RestaurantSO>("Diner");
  ASSERT_NE(diner, nullptr);
  EXPECT_EQ(Active("PriceText", "RenovatePopup")->GetComponent<engine::Text>()->GetText(),
            NumberFormat::Format(diner->RenovatePrice()));
  // The way there, every row done: the whole list, every dish, the price in hand.
  const size_t upgradeCount = s.assets.Find<UpgradeSO>("Upgrades_SnackBar")->Upgrades().size();
  const std::string all = std::to_string(upgradeCount) + " / " + std::to_string(upgradeCount);
  EXPECT_EQ(Text("UpgradesLine", "RenovatePopup"), "Upgrades bought: " + all);
  EXPECT_EQ(Text("DishesLine", "RenovatePopup"), "Dishes at their top level: 4 / 4");
  const std::string price = NumberFormat::Format(diner->RenovatePrice());
  EXPECT_EQ(Text("GoldLine", "RenovatePopup"), "Gold: " + price + " / " + price);
  EXPECT_NE(Text("KeptText", "RenovatePopup").find("vault bonuses"), std::string::npos);
  Press("UpgradeButton", "RenovatePopup");
  s.IdleSeconds(0.4);
  EXPECT_EQ(Prefs::Restaurant(), 0) << "the renovate button only asks";
  ASSERT_TRUE(s.Shown("RenovateConfirmPopup"));
  const std::string question = Text("MessageText", "RenovateConfirmPopup");
  EXPECT_EQ(question.rfind("Move on to the Diner?", 0), 0u) << question;
  EXPECT_NE(question.find("Gold, dish levels and upgrades start over"), std::string::npos) << question;
  Press("ConfirmButton", "RenovateConfirmPopup");
  s.IdleSeconds(0.4);
  EXPECT_EQ(Prefs::Restaurant(), 1);
  EXPECT_TRUE(s.Shown("LoadingRenovatePopup"));
  EXPECT_FALSE(s.Shown("GoldGemPanel"));
  s.IdleSeconds(3.6);
  EXPECT_FALSE(s.Shown("LoadingRenovatePopup"));
  EXPECT_TRUE(s.Shown("GoldGemPanel"));
  ASSERT_TRUE(s.Shown("OpenPopup"));
  EXPECT_EQ(GameManager::Instance()->RestaurantSO()->Name(), "Diner");
  EXPECT_EQ(Prefs::Gold(), static_cast<double>(VaultCtrl::Instance()->GetStartGold()));

  // --- the vault tutorial, opened by the opening popup's button ---------------------------------
  GemCtrl::Instance()->SetGemValue(100);
  Press("OpenButton", "OpenPopup");
  s.IdleSeconds(0.5);
  TutorialManager* tutorial = TutorialManager::Instance();
  ASSERT_NE(tutorial->Tutorial(), nullptr);
  EXPECT_EQ(tutorial->Tutorial()->Object()->Name(), "VaultTutorial");
  EXPECT_TRUE(Prefs::IsTutorialVault());
  EXPECT_TRUE(PopupManager::Instance()->IsShowPopup());  // busy: the camera leaves the restaurant alone

  // A tap beside the asked-for control lands on the overlay's blocker: nothing opens.
  Press("ShopButton", "HomePopup");
  EXPECT_FALSE(s.Shown("ShopPopup"));
  EXPECT_EQ(tutorial->Tutorial()->Index(), 0);

  Press("VaultButton", "HomePopup");
  ASSERT_TRUE(s.Shown("VaultPopup"));
  EXPECT_EQ(tutorial->Tutorial()->Index(), 1);
  s.IdleSeconds(0.3);
  const double unlockTipJar = Price("TipJar", 1);
  Press("UnlockVaultButton", "VaultPopup");
  EXPECT_EQ(Item("TipJar").Level(), 1);
  EXPECT_EQ(GemCtrl::Instance()->Value(), 100 - unlockTipJar);
  ASSERT_TRUE(s.Shown("DetailVaultPopup"));  // the tip jar's, opened by the tutorial
  EXPECT_EQ(Active("TitleText", "DetailVaultPopup")->GetComponent<engine::Text>()->GetText(), "Tip Jar");
  EXPECT_EQ(tutorial->Tutorial()->Index(), 2);
  s.IdleSeconds(0.3);
  const double upgradeTipJar = Price("TipJar", 2);
  Press("UpgradeVaultButton", "DetailVaultPopup");
  EXPECT_EQ(Item("TipJar").Level(), 2);
  EXPECT_EQ(Prefs::GetLevelVault("TipJar"), 2);
  EXPECT_EQ(GemCtrl::Instance()->Value(), 100 - unlockTipJar - upgradeTipJar);
  EXPECT_EQ(tutorial->Tutorial(), nullptr);
  EXPECT_FALSE(tutorial->IsShowTutorial());
  EXPECT_EQ(Active("LevelText", "DetailVaultPopup")->GetComponent<engine::Text>()->GetText(), "Lv.2");

  // --- a vault item unlocked and upgraded with gems ---------------------------------------------
  Press("CloseButton", "DetailVaultPopup");
  s.IdleSeconds(0.3);
  EXPECT_FALSE(s.Shown("DetailVaultPopup"));
  const double gems = GemCtrl::Instance()->Value();
  const double unlockBoost = Price("BoostMultiplier", 1);
  ASSERT_GT(unlockBoost, 0.0);
  Press("UnlockVaultButton", "VaultPopup");
  EXPECT_EQ(Item("BoostMultiplier").Level(), 1);
  EXPECT_EQ(GemCtrl::Instance()->Value(), gems - unlockBoost);
  EXPECT_EQ(tutorial->Tutorial(), nullptr);  // nothing more to advance

  auto* grid = Active("VaultPopup")->GetComponentInChildren<VaultGenerateItem>();
  ASSERT_NE(grid, nullptr);
  VaultItem* tile = grid->VaultItems()[1].Get();
  EXPECT_EQ(tile->LevelText()->GetText(), "Level 1");
  s.Tap(ScreensWorld::CentreOf(tile->Object()));
  s.Idle(2);
  ASSERT_TRUE(s.Shown("DetailVaultPopup"));
  EXPECT_EQ(Active("TitleText", "DetailVaultPopup")->GetComponent<engine::Text>()->GetText(),
            Item("BoostMultiplier").Title());
  s.IdleSeconds(0.3);
  const double upgradeBoost = Price("BoostMultiplier", 2);
  Press("UpgradeVaultButton", "DetailVaultPopup");
  EXPECT_EQ(Item("BoostMultiplier").Level(), 2);
  EXPECT_EQ(Prefs::GetLevelVault("BoostMultiplier"), 2);
  EXPECT_EQ(GemCtrl::Instance()->Value(), gems - unlockBoost - upgradeBoost);
  EXPECT_EQ(Prefs::Gem(), GemCtrl::Instance()->Value());
  EXPECT_EQ(tile->LevelText()->GetText(), "Level 2");  // the tile underneath followed
  Press("CloseButton", "DetailVaultPopup");
  s.IdleSeconds(0.3);
  Press("CloseButton", "VaultPopup");
  s.IdleSeconds(0.3);
  EXPECT_FALSE(s.Shown("VaultPopup"));

  // --- music off and on in the settings -----------------------------------------------------------
  ASSERT_TRUE(MusicPlaying());
  Press("SettingButton", "HomePopup");
  ASSERT_TRUE(s.Shown("SettingPopup"));
  s.IdleSeconds(0.3);
  audio.Clear();
  Press("MusicSwitch", "SettingPopup");
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(Prefs::IsMusicOn());
  ASSERT_FALSE(audio.Events().empty());
  EXPECT_EQ(audio.Events().front().clip, "click");
  bool stopped = false;
  for (const auto& e : audio.Events()) stopped |= e.kind == Kind::Stop && e.clip == "background";
  EXPECT_TRUE(stopped);
  audio.Clear();
  Press("MusicSwitch", "SettingPopup");
  EXPECT_TRUE(MusicPlaying());
  EXPECT_TRUE(Prefs::IsMusicOn());
  EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"click", "background"}));
  EXPECT_EQ(Active("VersionText", "SettingPopup")->GetComponent<engine::Text>()->GetText(),
            "Version " + engine::Application::Version());
}

// Halfway through the Snack Bar the renovation screen counts what is left, in the content's own
// figures, and keeps its button shut; the checklist follows the gold while it is open.
TEST_F(Screens2FlowTest, TheRenovationChecklistCountsWhatIsLeftAndFollowsTheGold) {
  ASSERT_TRUE(s.Prepare()) << s.Error();
  const auto* upgrades = s.assets.Find<UpgradeSO>("Upgrades_SnackBar");
  const auto* snackBar = s.assets.Find<RestaurantSO>("SnackBar");
  const auto* diner = s.assets.Find<RestaurantSO>("Diner");
  ASSERT_TRUE(upgrades && snackBar && diner);
  for (size_t i = 0; i < 2; ++i) Prefs::SetUpgrade(upgrades->Upgrades()[i]->Title() + std::to_string(i), true);
  Prefs::SetLevelDish(DishType::Orange_Juice, snackBar->DishMaxLevel() - 1);
  Prefs::SetLevelDish(DishType::Soda, snackBar->DishMaxLevel() - 1);
  Prefs::SetLevelDish(DishType::Hot_Dog, 3);  // Fries stay locked
  const double gold = std::round(diner->RenovatePrice() * 0.536);
  Prefs::SetGold(gold);
  Prefs::SetIsTutorialUpgrade(true);
  Prefs::SetRestaurantName("Snack Bar");
  Prefs::OpenRestaurant("SnackBar");
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  s.IdleSeconds(1.2);
  auto* popup = dynamic_cast<RenovatePopup*>(PopupManager::Instance()->ShowPopup(PopupName::RENOVATE));
  ASSERT_NE(popup, nullptr);
  s.Idle(2);
  EXPECT_EQ(popup->UpgradesLine()->GetText(), "Upgrades bought: 2 / " + std::to_string(upgrades->Upgrades().size()));
  EXPECT_EQ(popup->DishesLine()->GetText(), "Dishes at their top level: 2 / 4");
  const std::string price = NumberFormat::Format(diner->RenovatePrice());
  EXPECT_EQ(popup->GoldLine()->GetText(),
            "Gold: " + NumberFormat::Format(GoldCtrl::Instance()->Value()) + " / " + price);
  EXPECT_TRUE(SameHue(popup->UpgradesLine()->GetColor(), RenovatePopup::kToDoColor));
  EXPECT_TRUE(SameHue(popup->DishesLine()->GetColor(), RenovatePopup::kToDoColor));
  EXPECT_TRUE(SameHue(popup->GoldLine()->GetColor(), RenovatePopup::kToDoColor));
  EXPECT_FALSE(popup->UpgradeButton()->Interactable());

  GoldCtrl::Instance()->SetGoldValue(diner->RenovatePrice());
  EXPECT_EQ(popup->GoldLine()->GetText(), "Gold: " + price + " / " + price);
  EXPECT_TRUE(SameHue(popup->GoldLine()->GetColor(), RenovatePopup::kDoneColor));
  EXPECT_FALSE(popup->UpgradeButton()->Interactable()) << "the gold alone does not open it";
}

// The Pizzeria, the first city's last restaurant: the map offers the journey to Sunny Bay only once
// every upgrade is bought and every dish is at its top level, and marks the Pizzeria.
TEST_F(Screens2FlowTest, TheMapOffersTheNextCityOnlyOnceTheLastRestaurantIsFinished) {
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished ? "finished" : "one dish short");
    ScreensWorld w;
    ASSERT_TRUE(w.Prepare()) << w.Error();
    const auto* pizzeria = w.assets.Find<RestaurantSO>("Pizzeria");
    ASSERT_NE(pizzeria, nullptr);
    const auto* upgrades = pizzeria->Upgrade();
    for (size_t i = 0; i < upgrades->Upgrades().size(); ++i)
      Prefs::SetUpgrade(upgrades->Upgrades()[i]->Title() + std::to_string(i), true);
    for (size_t i = 0; i < pizzeria->Dishes().size(); ++i)
      Prefs::SetLevelDish(pizzeria->Dishes()[i].DishType(), pizzeria->DishMaxLevel() - (finished || i > 0 ? 1 : 2));
    Prefs::SetRestaurant(4);
    Prefs::SetRestaurantName(pizzeria->RestaurantName());
    Prefs::OpenRestaurant("Pizzeria");
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    ASSERT_TRUE(w.Begin());
    w.PassLoading();
    w.IdleSeconds(1.2);
    auto* map = dynamic_cast<MapPopup*>(PopupManager::Instance()->ShowPopup(PopupName::MAP));
    ASSERT_NE(map, nullptr);
    w.Idle(2);
    EXPECT_EQ(map->NextCityPanel()->ActiveInScene(), finished);
    if (finished) {
      EXPECT_NE(std::string(map->NextCityText()->GetText()).find("Sunny Bay"), std::string::npos);
    }
    const RestaurantItemCtrl* list = map->Object()->GetComponentInChildren<RestaurantItemCtrl>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->RestaurantItems()[4]->HereGo()->ActiveInScene());
    w.scene.reset();
  }
}

}  // namespace
