// Both tutorials: where and when they start, the saved flags (never twice, also after a restart in the
// middle), the busy screen, advancing only on the steps' actions through the game's buttons, the vault
// tutorial opening the tip jar's detail, the end of an overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/data/Prefs.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/OpenButton.h"
#include "game/ui/VaultPopup.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// Builds an overlay template as JSON: a root carrying TutorialCtrl, with one child per step. Only
// Step0 starts active, so Overlay("UpgradeTutorial", 2) gives Step0 shown and Step1 hidden, the
// state the tests expect at index 0.
std::string Overlay(const std::string& rootName, int steps) {
  std::string children;
  for (int i = 0; i < steps; ++i)
    children += std::string(i ? ", " : "") + R"({"name": "Step)" + std::to_string(i) + R"(", "active": )" +
                (i == 0 ? "true" : "false") + "}";
  return R"({"name": ")" + rootName + R"(", "components": [{"class": "RectTransform"}, {"class": "TutorialCtrl"}],
            "children": [)" +
         children + "]}";
}

// Fixture with one game world and two counters fed by the manager's static events. Start is not
// called from SetUp, so a test can change the world first, as the vault test does with its unlock
// price, or start it without templates.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Subscribed before any scene exists, so an event raised while the scene starts is counted
    // too.
    shown = TutorialManager::OnShowTutorialUpgrade.Subscribe([this] { ++upgradeShown; });
    done = TutorialManager::OnTutorialDone.Subscribe([this] { ++tutorialsDone; });
  }
  // Describes templates, popups and progress first and starts the scene last, because the scene is
  // built from what was set before. It returns void since ASSERT_TRUE can only be used in such a
  // function.
  void Start(int city, int restaurant, double gems = 0, int upgradeSteps = 2) {
    s.Template("TutorialUpgrade", Overlay("UpgradeTutorial", upgradeSteps));
    s.Template("TutorialVault", Overlay("VaultTutorial", 3));
    // The text begins with a comma because it continues the field list of a JSON object. "tipJar"
    // names the vault whose detail the tutorial opens, which the vault test checks as
    // VaultItem(0).
    s.tutorialFields =
        R"(, "tutorialUpgrade": "TutorialUpgrade", "tutorialVault": "TutorialVault", "tipJar": "Vault0")";
    s.Popup("VAULT", "VaultPopup", screens2::VaultPopupJson());
    s.Popup("VAULT_DETAIL", "DetailVaultPopup", screens2::DetailVaultPopupJson());
    s.CanvasChild(screens2::ButtonNode("VaultButton", "OpenVaultButton", 0, -850));
    Prefs::SetCity(city);
    Prefs::SetRestaurant(restaurant);
    Prefs::SetGem(gems);
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
  }
  // Null when no tutorial runs, also after the last step, although the overlay object still exists
  // then.
  TutorialCtrl* Running() { return s.Tutorial().Tutorial(); }
  // Asks the popup manager, which must report busy during a tutorial even when every popup is
  // hidden.
  bool Busy() { return PopupManager::Instance()->IsShowPopup(); }
  // Uses the state in the scene, so a step also counts as hidden when its overlay's root is
  // inactive.
  bool StepShown(TutorialCtrl* t, size_t i) { return t->Tutorials()[i]->ActiveInScene(); }

  Screens2World s;
  // Declared after the world, so the subscriptions are dropped before the world is destroyed.
  engine::ScopedConnection shown, done;
  int upgradeShown = 0;
  int tutorialsDone = 0;
};

TEST_F(TutorialTest, TheUpgradeTutorialStartsInTheFirstRestaurantWhenAnUpgradeBecomesAffordable) {
  Start(0, 0);
  // Opens a popup so that the start of the tutorial has something to hide.
  s.Show(PopupName::VAULT);
  EXPECT_FALSE(Prefs::IsTutorialUpgrade());
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(true);
  TutorialCtrl* t = Running();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(s.Tutorial().IsShowTutorial());
  EXPECT_TRUE(Prefs::IsTutorialUpgrade());
  // The flag must already be written to the store when the tutorial starts, not when it ends;
  // otherwise a restart in the middle would show it again.
  EXPECT_FALSE(s.w.store.IsUnsaved(std::string(Prefs::TUTORIAL_UPGRADE)));
  EXPECT_EQ(t->Object()->Name(), "UpgradeTutorial");
  EXPECT_EQ(t->Object()->Parent(), s.Tutorial().Canvas());
  EXPECT_EQ(t->Object()->Parent()->Name(), "Canvas");
  EXPECT_EQ(upgradeShown, 1);
  EXPECT_FALSE(s.PopupOf<VaultPopup>(PopupName::VAULT)->Object()->ActiveInScene());  // every popup hidden
  EXPECT_TRUE(Busy());
  EXPECT_EQ(t->Index(), 0);
  EXPECT_TRUE(StepShown(t, 0));
  EXPECT_FALSE(StepShown(t, 1));
}

TEST_F(TutorialTest, TheUpgradeTutorialStartsNowhereElseAndNotOnANoLongerAffordableUpgrade) {
  struct Case {
    int city;
    int restaurant;
    bool canUpgrade;
    bool alreadyShown;
  };
  // The tutorial needs city 0, restaurant 0, an affordable upgrade and a clear flag. Each case
  // breaks exactly one of these, so a failure points at one condition.
  for (const Case c :
       {Case{0, 0, false, false}, Case{0, 1, true, false}, Case{1, 0, true, false}, Case{0, 0, true, true}}) {
    Screens2World world;
    // The template is given, so a missing overlay cannot be the reason that nothing starts.
    world.Template("TutorialUpgrade", Overlay("UpgradeTutorial", 2));
    world.tutorialFields = R"(, "tutorialUpgrade": "TutorialUpgrade")";
    Prefs::SetCity(c.city);
    Prefs::SetRestaurant(c.restaurant);
    Prefs::SetIsTutorialUpgrade(c.alreadyShown);
    ASSERT_TRUE(world.Start()) << world.Error();
    UpgradeCtrl::OnUpgradeStatusChanged.Raise(c.canUpgrade);
    EXPECT_EQ(world.Tutorial().Tutorial(), nullptr) << c.city << "/" << c.restaurant << " " << c.canUpgrade;
    EXPECT_FALSE(world.Tutorial().IsShowTutorial());
    // A refused start must leave the flag as it was, or the tutorial would be used up without
    // being seen.
    EXPECT_EQ(Prefs::IsTutorialUpgrade(), c.alreadyShown);
  }
  // The event is static, so the fixture's subscription would also have heard a start in any of the
  // four worlds above.
  EXPECT_EQ(upgradeShown, 0);
}

TEST_F(TutorialTest, StepsAdvanceOneByOneAndTheLastEndsTheTutorialWithoutDestroyingTheOverlay) {
  Start(0, 0);
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(true);
  TutorialCtrl* t = Running();
  ASSERT_NE(t, nullptr);
  // Called directly in place of the button actions, so this test covers the step order alone. Two
  // steps need two calls: index 0 to 1, then the end.
  s.Tutorial().NextTutorial();  // the upgrade screen was opened
  EXPECT_EQ(t->Index(), 1);
  EXPECT_FALSE(StepShown(t, 0));
  EXPECT_TRUE(StepShown(t, 1));
  EXPECT_EQ(tutorialsDone, 0);
  s.Tutorial().NextTutorial();  // an upgrade was bought
  EXPECT_EQ(tutorialsDone, 1);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(s.Tutorial().IsShowTutorial());
  EXPECT_FALSE(Busy());
  // The ended overlay stays under the canvas, only inactive, so the pointer to it does not dangle
  // right after the last step.
  ASSERT_NE(s.Find("Canvas")->FindDirectChild("UpgradeTutorial"), nullptr);
  EXPECT_FALSE(s.Find("Canvas")->FindDirectChild("UpgradeTutorial")->ActiveSelf());
  s.Tutorial().NextTutorial();  // nothing runs: ignored
  EXPECT_EQ(tutorialsDone, 1);
  // Affordable again later: never a second time.
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(false);
  // Raised false and then true, so this is a fresh change to affordable and only the saved flag
  // holds the tutorial back.
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(true);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(upgradeShown, 1);
}

TEST_F(TutorialTest, AnOverlayWithASingleStepEndsOnTheFirstAdvance) {
  // With one step, index 0 is already the last, so a single advance must end the tutorial rather
  // than move to index 1.
  Start(0, 0, 0, 1);
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(true);
  ASSERT_NE(Running(), nullptr);
  s.Tutorial().NextTutorial();
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(tutorialsDone, 1);
}

TEST_F(TutorialTest, TheVaultTutorialRunsThroughTheVaultScreensOnTheirOwnActions) {
  // Set before Start, because the scene is built with this table. With 15 gems the unlock leaves
  // 5, exactly the price of the upgrade in the last step.
  s.vaultTables[0][1].price = 10;  // unlocking the tip jar costs 10
  Start(0, 1, 15);
  OpenButton::OnShowTutorialVault.Raise();
  TutorialCtrl* t = Running();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Object()->Name(), "VaultTutorial");
  EXPECT_TRUE(Prefs::IsTutorialVault());
  EXPECT_EQ(upgradeShown, 0);  // only the upgrade tutorial announces itself
  EXPECT_TRUE(Busy());

  ASSERT_TRUE(s.Tap("VaultButton"));  // step 0: open the vault
  EXPECT_EQ(t->Index(), 1);
  s.Frames(2);
  auto* vault = s.PopupOf<VaultPopup>(PopupName::VAULT);
  ASSERT_NE(vault, nullptr);
  engine::SceneObject* unlock = vault->UnlockPanel()->FindChild("UnlockVaultButton");

  // 5 gems do not cover the price of 10. The tap itself still lands, which shows that a step waits
  // for the action to succeed and not for the click.
  s.Gem().SetGemValue(5);  // step 1: an unlock that fails does not advance
  ASSERT_TRUE(s.Tap(unlock));
  EXPECT_EQ(t->Index(), 1);
  EXPECT_EQ(s.PopupOf<DetailVaultPopup>(PopupName::VAULT_DETAIL), nullptr);

  s.Gem().SetGemValue(15);
  ASSERT_TRUE(s.Tap(unlock));
  EXPECT_EQ(t->Index(), 2);
  EXPECT_EQ(s.Gem().Value(), 5.0);
  auto* detail = s.PopupOf<DetailVaultPopup>(PopupName::VAULT_DETAIL);
  ASSERT_NE(detail, nullptr);  // opened on the tip jar by the tutorial
  EXPECT_TRUE(detail->Object()->ActiveInScene());
  // The player never tapped a vault item here, so the detail can only show this vault because the
  // tutorial passed it on.
  EXPECT_EQ(detail->Vault(), s.VaultItem(0));
  EXPECT_EQ(detail->LevelText()->GetText(), "Lv.1");

  engine::SceneObject* upgrade = detail->Object()->FindChild("UpgradeVaultButton");
  s.Gem().SetGemValue(4);  // step 2: the upgrade costs 5
  ASSERT_TRUE(s.Tap(upgrade));
  EXPECT_EQ(t->Index(), 2);
  s.Gem().SetGemValue(5);
  // Exactly the price is enough: the vault goes from level 1 to 2, and as index 2 is the last of
  // three steps, this also ends the tutorial.
  ASSERT_TRUE(s.Tap(upgrade));
  EXPECT_EQ(s.VaultItem(0)->Level(), 2);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(tutorialsDone, 1);
  EXPECT_FALSE(s.Tutorial().IsShowTutorial());
}

TEST_F(TutorialTest, TheVaultTutorialOnlyRunsInTheSecondRestaurantOfTheFirstCityAndOnlyOnce) {
  // Restaurants count from 0, so 2 is the third one and is refused for its place.
  Start(0, 2);
  OpenButton::OnShowTutorialVault.Raise();
  EXPECT_EQ(Running(), nullptr);
  // Now the place is right and only the flag set below can stop the start.
  Prefs::SetRestaurant(1);
  Prefs::SetIsTutorialVault(true);  // started before
  OpenButton::OnShowTutorialVault.Raise();
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(Busy());
}

TEST_F(TutorialTest, ARestartInTheMiddleShowsNothingAndTheScreenIsNotBusy) {
  Start(0, 1);
  OpenButton::OnShowTutorialVault.Raise();
  ASSERT_NE(Running(), nullptr);
  // Restarts with the tutorial at step 0. The flag was saved at its start, so the new scene
  // neither resumes it nor begins it again.
  s.w.Restart();
  ASSERT_TRUE(s.w.StartScene("Game"));
  s.Frames(1);
  EXPECT_EQ(s.Tutorial().Tutorial(), nullptr);
  EXPECT_FALSE(s.Tutorial().IsShowTutorial());
  EXPECT_FALSE(PopupManager::Instance()->IsShowPopup());
  OpenButton::OnShowTutorialVault.Raise();  // the restaurant opened again
  EXPECT_EQ(s.Tutorial().Tutorial(), nullptr);
  // Checks the object as well as the manager: no overlay may have been created, not even a hidden
  // one.
  EXPECT_EQ(s.Find("Canvas")->FindDirectChild("VaultTutorial"), nullptr);
}

TEST_F(TutorialTest, WithoutItsOverlayTemplateATutorialDoesNotStartAndNothingIsLeftBusy) {
  Prefs::SetCity(0);
  Prefs::SetRestaurant(0);
  // Starts the world directly, since the fixture's Start would supply the templates.
  ASSERT_TRUE(s.Start()) << s.Error();  // no templates given
  UpgradeCtrl::OnUpgradeStatusChanged.Raise(true);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(s.Tutorial().IsShowTutorial());
  // The flag stays clear, so a failed start does not use up the tutorial.
  EXPECT_FALSE(Prefs::IsTutorialUpgrade());
  EXPECT_EQ(upgradeShown, 0);
}

// A step's focus: blockers around the asked-for control, the pointer above it, and nothing in the way
// while the control is not on screen.
// A tutorial step on the target control with its four blockers (and `extraChildren`), focus fields
// `focusFields` besides the target, a padding of 10 and no bobbing.
std::string FocusStep(const std::string& focusFields, const std::string& extraChildren = "") {
  const std::string blocker = R"({"class": "RectTransform"}, {"class": "Image"})";
  // Both parameters are spliced into running JSON lists, so a non-empty one must begin with a
  // comma. A bobHeight of 0 keeps the pointer still, so its position can be compared exactly.
  return R"({"name": "Step", "components": [)" + screens2::Stretch() +
         R"(, {"class": "TutorialFocus", "targetName": "Target", "padding": 10, "bobHeight": 0)" + focusFields +
         R"(}], "children": [
      {"name": "BlockTop", "components": [)" +
         blocker + R"(]}, {"name": "BlockBottom", "components": [)" + blocker +
         R"(]},
      {"name": "BlockLeft", "components": [)" +
         blocker + R"(]}, {"name": "BlockRight", "components": [)" + blocker + R"(]})" + extraChildren + "]}";
}

// The rectangle is in canvas units with the origin at the bottom left and y upwards: on the 1080 x
// 1920 canvas, an offset of (100, -200) from the middle is (640, 760).
engine::Rect CanvasRectOf(Screens2World& s, const char* name) {
  return engine::RectTransform::Of(s.Find(name))->CanvasRect();
}

// Compares within 0.01 units, because layout sums in floats need not match exactly.
bool Same(engine::Rect a, engine::Rect b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.width - b.width) < 0.01f &&
         std::abs(a.height - b.height) < 0.01f;
}

TEST(TutorialFocusTest, BlockersFrameTheControlAndStepAsideWhileItIsMissing) {
  Screens2World s;
  s.CanvasChild(screens2::ButtonNode("Target", "ExitVaultButton", 100, -200));  // 160 x 160 at (640, 760)
  s.CanvasChild(FocusStep("", R"(,
      {"name": "Pointer", "components": [{"class": "RectTransform", "sizeDelta": [110, 130]}]})"));
  ASSERT_TRUE(s.Start()) << s.Error();
  s.Frames(2);
  auto rect = [&](const char* n) { return CanvasRectOf(s, n); };
  auto same = Same;
  // The hole: the target's 160 x 160 at (560..720, 680..840) plus 10 around.
  EXPECT_TRUE(same(rect("BlockBottom"), {0, 0, 1080, 670}));
  // The hole spans 550..730 by 670..850. The top and bottom blockers take the full width, here
  // 1920 - 850 = 1070 high, and the side ones only the hole's height of 180, so the four meet
  // without overlapping.
  EXPECT_TRUE(same(rect("BlockTop"), {0, 850, 1080, 1070}));
  EXPECT_TRUE(same(rect("BlockLeft"), {0, 670, 550, 180}));
  EXPECT_TRUE(same(rect("BlockRight"), {730, 670, 350, 180}));
  const engine::Rect pointer = rect("Pointer");
  // Centred over the control, with its lower edge on the hole's upper edge at 850, so the pointer
  // never covers what must be tapped.
  EXPECT_NEAR(pointer.x + pointer.width / 2, 640, 0.01);
  EXPECT_NEAR(pointer.y, 850, 0.01);

  engine::SceneObject* target = s.Find("Target");
  // Only the control is switched off. The step carrying the focus component stays active, which
  // lets it bring the parts back later.
  target->SetActive(false);
  s.Frames(1);
  for (const char* part : {"BlockTop", "BlockBottom", "BlockLeft", "BlockRight", "Pointer"})
    EXPECT_FALSE(s.ActiveInScene(part)) << part;
  target->SetActive(true);
  s.Frames(1);
  for (const char* part : {"BlockTop", "BlockBottom", "BlockLeft", "BlockRight", "Pointer"})
    EXPECT_TRUE(s.ActiveInScene(part)) << part;
}

// A round button's caption hangs below it; includeChild widens the hole to take it in, and an
// inactive caption is left out.
TEST(TutorialFocusTest, TheHoleTakesInTheNamedChildOfTheControlWhileItIsActive) {
  Screens2World s;
  // The caption's centre is 105 below the control's, at y 655. With a size of 220 x 50 it is wider
  // than the control and touches its lower edge at 680.
  const std::string label = R"({"name": "Label", "components": [)" + screens2::Rect(0, -105, 220, 50) + "]}";
  s.CanvasChild(screens2::ButtonNode("Target", "ExitVaultButton", 100, -200, label));  // 160 x 160 at (640, 760)
  s.CanvasChild(FocusStep(R"(, "includeChild": "Label")"));
  ASSERT_TRUE(s.Start()) << s.Error();
  s.Frames(2);
  auto rect = [&](const char* n) { return CanvasRectOf(s, n); };
  auto same = Same;
  // Control 560..720 x 680..840, caption 530..750 x 630..680: the hole is 520..760 x 620..850.
  EXPECT_TRUE(same(rect("BlockBottom"), {0, 0, 1080, 620}));
  EXPECT_TRUE(same(rect("BlockTop"), {0, 850, 1080, 1070}));
  // The left edge comes from the wider caption, 530 - 10 = 520, and the height runs from the
  // caption's bottom to the control's top: 850 - 620 = 230.
  EXPECT_TRUE(same(rect("BlockLeft"), {0, 620, 520, 230}));
  EXPECT_TRUE(same(rect("BlockRight"), {760, 620, 320, 230}));

  // The hole must shrink back to the control alone. The top blocker is not compared again, as its
  // edge at 850 comes from the control in both states.
  s.Find("Label")->SetActive(false);
  s.Frames(1);
  EXPECT_TRUE(same(rect("BlockBottom"), {0, 0, 1080, 670}));
  EXPECT_TRUE(same(rect("BlockLeft"), {0, 670, 550, 180}));
  EXPECT_TRUE(same(rect("BlockRight"), {730, 670, 350, 180}));
}

}  // namespace
