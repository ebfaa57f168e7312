// The popup manager and the popup base: created once per name from the popup list, named like the
// template, brought to the front on every show, hidden through the hide clip where there is one, and
// what counts as "a popup is showing".
#include <gtest/gtest.h>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Fields.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/UILoading.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/UiTestWorld.h"

// Two popups of the test content: one with a show/hide animator, one without.
class TestVaultPopup : public BasePopup {
  ENGINE_REFLECT(TestVaultPopup)

 public:
  // Must agree with the popupName under which the template is listed; the list check at the end of
  // the file refuses a mismatch.
  PopupName GetName() const override { return PopupName::VAULT; }
  // Counts real changes of the active state, which lets a test tell a request to hide from the
  // moment the popup goes.
  void OnActivated() override { ++activations; }
  void OnDeactivated() override { ++deactivations; }
  int activations = 0;
  int deactivations = 0;
};
class TestShopPopup : public BasePopup {
  ENGINE_REFLECT(TestShopPopup)

 public:
  PopupName GetName() const override { return PopupName::SHOP; }
};
// Registration lets the JSON templates below create these classes by name.
ENGINE_REGISTER_COMPONENT(TestVaultPopup, BasePopup) {}
ENGINE_REGISTER_COMPONENT(TestShopPopup, BasePopup) {}

namespace {

// The Hide state is entered through the parameter of the same name, and its end event calls
// Invisible(), which takes the popup off the screen. Both names must match what the popup base
// uses, or an animated popup would stay up after a hide.
constexpr const char* kAnimator = R"({"class": "StateAnimator",
  "parameters": [{"name": "Hide"}],
  "states": [{"name": "Show", "duration": 0.2, "animateScale": true, "scaleFrom": [0.8, 0.8, 1]},
             {"name": "Hide", "duration": 0.3, "when": "Hide", "endEvent": "Invisible",
              "animateScale": true, "scaleTo": [0.8, 0.8, 1]}]})";

class PopupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Load(
        "template", "VaultPopup",
        std::string(R"({"name": "VaultPopup", "components": [{"class": "TestVaultPopup"}, )") + kAnimator + "]}"));
    ASSERT_TRUE(
        w.Load("template", "ShopPopup", R"({"name": "ShopPopup", "components": [{"class": "TestShopPopup"}]})"));
    ASSERT_TRUE(w.Load("template", "TestCanvas", R"({
      "name": "Canvas",
      "components": [{"class": "PopupManager", "listPopup": [
        {"template": "VaultPopup", "popupName": "VAULT"},
        {"template": "ShopPopup", "popupName": "SHOP"}]}],
      "children": [
        {"name": "SafeArea", "children": [{"name": "MainUI"}]},
        {"name": "Loading", "active": false, "components": [{"class": "UILoading", "timeLoading": 0}]}
      ]})"))
        << w.Error();
    ASSERT_TRUE(w.Finish()) << w.Error();
    ASSERT_NE(w.Spawn("TestCanvas"), nullptr);
    manager = PopupManager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  engine::SceneObject* MainUI() { return w.Find("MainUI"); }
  // Switches the overlay off directly, so no test depends on the loading screen's own timing.
  void EndLoading() { w.Find("Loading")->SetActive(false); }

  UiTestWorld w;
  PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, CreationFindsItsPartsAndShowsTheLoadingOverlay) {
  EXPECT_EQ(manager->PopupParents(), MainUI());
  ASSERT_NE(manager->Loading(), nullptr);
  EXPECT_EQ(manager->Loading()->Name(), "Loading");
  // Authored inactive, the loading screen is switched on so the game starts behind it.
  EXPECT_TRUE(manager->Loading()->ActiveInScene());
  EXPECT_TRUE(manager->IsShowPopup());
}

TEST_F(PopupManagerTest, ShowCreatesOncePerNameNamedLikeTheTemplateAndBringsToTheFront) {
  BasePopup* vault = manager->ShowPopup(PopupName::VAULT);
  ASSERT_NE(vault, nullptr);
  EXPECT_EQ(vault->Object()->Name(), "VaultPopup");
  EXPECT_EQ(vault->Object()->Parent(), MainUI());
  EXPECT_EQ(vault->GetPopupName(), PopupName::VAULT);

  BasePopup* shop = manager->ShowPopup(PopupName::SHOP);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Object()->Name(), "ShopPopup");
  EXPECT_EQ(MainUI()->Child(1), shop->Object());  // the newest is on top

  // The same pointer comes back, so the popup is reused. The order under MainUI turns from vault,
  // shop into shop, vault, and the last child is in front.
  EXPECT_EQ(manager->ShowPopup(PopupName::VAULT), vault);
  EXPECT_EQ(MainUI()->ChildCount(), 2u);
  EXPECT_EQ(MainUI()->Child(1), vault->Object());  // shown again: above the shop
  EXPECT_EQ(manager->ListPopupOnScene().size(), 2u);
}

TEST_F(PopupManagerTest, NamesWithoutPopupOrTemplateChangeNothing) {
  // MAP is not in the list at all, unlike VAULT below, which is listed but has no instance yet.
  // Both must give null without creating anything.
  EXPECT_EQ(manager->ShowPopup(PopupName::MAP), nullptr);
  EXPECT_EQ(manager->HidePopup(PopupName::MAP), nullptr);
  EXPECT_EQ(manager->HidePopup(PopupName::VAULT), nullptr);  // listed, never shown
  manager->HideAllPopup();
  EXPECT_EQ(MainUI()->ChildCount(), 0u);
  EXPECT_TRUE(manager->ListPopupOnScene().empty());
}

TEST_F(PopupManagerTest, IsShowPopupFollowsLoadingTutorialAndPopups) {
  EXPECT_TRUE(manager->IsShowPopup());  // loading, no popup yet
  EndLoading();
  EXPECT_FALSE(manager->IsShowPopup());

  // From here each source is switched on while the others are off, so every true has exactly one
  // cause.
  engine::SceneObject* tutorialObject = w.Scene().CreateObject("Tutorial");
  auto* tutorial = tutorialObject->AddComponent<TutorialManager>();
  tutorial->SetIsShowTutorial(true);
  EXPECT_TRUE(manager->IsShowPopup());
  tutorial->SetIsShowTutorial(false);
  EXPECT_FALSE(manager->IsShowPopup());

  manager->ShowPopup(PopupName::SHOP);
  EXPECT_TRUE(manager->IsShowPopup());
  manager->HidePopup(PopupName::SHOP);  // no animator: gone at once
  EXPECT_FALSE(manager->IsShowPopup());
}

TEST_F(PopupManagerTest, AnimatedPopupCountsAsShownUntilItsHideClipEnds) {
  EndLoading();
  auto* vault = static_cast<TestVaultPopup*>(manager->ShowPopup(PopupName::VAULT));
  ASSERT_NE(vault->Anim(), nullptr);
  // Gives the 0.2 s show clip time to play before the hide is asked for.
  w.Idle(20);
  // The popup is returned although it is still on screen: hiding only starts the clip here.
  EXPECT_EQ(manager->HidePopup(PopupName::VAULT), vault);
  EXPECT_TRUE(vault->Object()->ActiveInScene());
  EXPECT_TRUE(vault->IsHiding());
  EXPECT_TRUE(manager->IsShowPopup());
  // 0.25 s is still inside the 0.3 s hide clip; the further 0.1 s below makes 0.35 s and passes
  // its end.
  w.IdleSeconds(0.25);
  EXPECT_TRUE(manager->IsShowPopup());
  w.IdleSeconds(0.1);  // the 0.3 s clip has ended and called Invisible()
  EXPECT_FALSE(vault->Object()->ActiveInScene());
  EXPECT_FALSE(manager->IsShowPopup());

  // Shown again: "Hide" reads false, so the show clip plays and the popup stays.
  manager->ShowPopup(PopupName::VAULT);
  EXPECT_FALSE(vault->Anim()->GetBool("Hide"));
  EXPECT_EQ(vault->Anim()->CurrentState(), "Show");
  w.IdleSeconds(1.0);
  EXPECT_TRUE(vault->Object()->ActiveInScene());
  // Two shows give two activations. The one deactivation comes from the finished hide clip, and
  // the second show has not been hidden.
  EXPECT_EQ(vault->activations, 2);
  EXPECT_EQ(vault->deactivations, 1);
}

TEST_F(PopupManagerTest, ShowingAPopupThatIsHidingKeepsItOnScreen) {
  BasePopup* vault = manager->ShowPopup(PopupName::VAULT);
  w.Idle(20);
  manager->HidePopup(PopupName::VAULT);
  // Interrupts the hide clip partway, before its end event has come.
  w.Idle(5);
  manager->ShowPopup(PopupName::VAULT);
  // Waits well past the 0.3 s of the hide clip, so an Invisible() left over from the interrupted
  // hide would be noticed.
  w.IdleSeconds(1.0);
  EXPECT_TRUE(vault->Object()->ActiveInScene());
  EXPECT_FALSE(vault->IsHiding());
}

TEST_F(PopupManagerTest, HideAllAsksEveryCreatedPopupAndLeavesHiddenOnesReadyToShow) {
  EndLoading();
  BasePopup* vault = manager->ShowPopup(PopupName::VAULT);
  BasePopup* shop = manager->ShowPopup(PopupName::SHOP);
  // The shop goes first, so HideAllPopup() meets one popup already hidden and one on screen.
  manager->HidePopup(PopupName::SHOP);
  w.Idle(20);
  manager->HideAllPopup();
  EXPECT_FALSE(shop->Object()->ActiveInScene());
  // HideAllPopup() does not cut the animation short: the vault is still playing its clip and is
  // gone only after the wait.
  EXPECT_TRUE(vault->IsHiding());
  w.IdleSeconds(0.5);
  EXPECT_FALSE(manager->IsShowPopup());

  // Hiding a popup that is not on screen must not leave "Hide" set for its next show.
  manager->HideAllPopup();
  manager->ShowPopup(PopupName::VAULT);
  // One second outlasts both clips, so a leftover Hide would have taken the popup away by now.
  w.IdleSeconds(1.0);
  EXPECT_TRUE(vault->Object()->ActiveInScene());
}

TEST_F(PopupManagerTest, APopupDestroyedByOtherMeansIsMadeAgain) {
  BasePopup* first = manager->ShowPopup(PopupName::SHOP);
  // Goes past the manager, whose record of the popup no longer has a live object behind it. The
  // next show must notice that instead of returning the old popup.
  w.Scene().Destroy(first->Object());
  BasePopup* second = manager->ShowPopup(PopupName::SHOP);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Object()->Name(), "ShopPopup");
  // One child means the destroyed popup is gone and exactly one new one was made.
  EXPECT_EQ(MainUI()->ChildCount(), 1u);
}

// Back (a phone's back gesture, Escape) hides the popup drawn on top, one per press, through its hide
// clip; it leaves the loading screen and a tutorial step alone, and a second press while the top one
// is still hiding does not reach the one below.
TEST_F(PopupManagerTest, BackHidesThePopupOnTopOnePerPress) {
  EXPECT_FALSE(manager->HideTopPopup());  // only the loading screen: nothing to close
  BasePopup* vault = manager->ShowPopup(PopupName::VAULT);
  EXPECT_FALSE(manager->HideTopPopup());  // still loading
  EXPECT_TRUE(vault->Object()->ActiveInScene());
  EndLoading();

  BasePopup* shop = manager->ShowPopup(PopupName::SHOP);
  manager->ShowPopup(PopupName::VAULT);  // shown again: the vault is on top now
  w.Idle(20);
  EXPECT_TRUE(manager->HideTopPopup());
  EXPECT_TRUE(vault->IsHiding());
  EXPECT_TRUE(shop->Object()->ActiveInScene());
  EXPECT_FALSE(manager->HideTopPopup());  // the vault is still on top, hiding
  EXPECT_TRUE(shop->Object()->ActiveInScene());
  w.IdleSeconds(0.5);
  EXPECT_FALSE(vault->Object()->ActiveInScene());

  engine::SceneObject* tutorialObject = w.Scene().CreateObject("Tutorial");
  auto* tutorial = tutorialObject->AddComponent<TutorialManager>();
  tutorial->SetIsShowTutorial(true);
  EXPECT_FALSE(manager->HideTopPopup());  // a tutorial step holds the screen
  tutorial->SetIsShowTutorial(false);
  EXPECT_TRUE(manager->HideTopPopup());
  EXPECT_FALSE(shop->Object()->ActiveInScene());
  EXPECT_FALSE(manager->HideTopPopup());
}

TEST(PopupManagerInstance, TheFirstManagerStaysTheInstance) {
  UiTestWorld w;
  engine::SceneObject* a = w.Scene().CreateObject("A");
  auto* first = a->AddComponent<PopupManager>();
  engine::SceneObject* b = w.Scene().CreateObject("B");
  auto* second = b->AddComponent<PopupManager>();
  EXPECT_EQ(PopupManager::Instance(), first);
  EXPECT_NE(second, nullptr);
  // The second manager does not take over the instance, but its object stays in the scene.
  EXPECT_NE(w.Scene().Find("B"), nullptr);  // not destroyed
  // No canvas and no loading screen: nothing to find, nothing shown.
  EXPECT_EQ(first->PopupParents(), nullptr);
  EXPECT_EQ(first->ShowPopup(PopupName::VAULT), nullptr);
  EXPECT_FALSE(first->IsShowPopup());
}

// A popup list that would make the wrong popup, or none, is refused when the content loads.
struct BadListCase {
  const char* what;
  // A JSON object spliced in as the second list entry; message is the part of the error text that
  // must appear.
  const char* entry;
  const char* message;
};

void PrintTo(const BadListCase& c, std::ostream* os) { *os << c.what; }

class PopupListCheckTest : public ::testing::TestWithParam<BadListCase> {};

TEST_P(PopupListCheckTest, NamesTheFileTheEntryAndWhatWasExpected) {
  UiTestWorld w;
  ASSERT_TRUE(w.Load("template", "ShopPopup", R"({"name": "ShopPopup", "components": [{"class": "TestShopPopup"}]})"));
  ASSERT_TRUE(w.Load("template", "Plain", R"({"name": "Plain"})"));
  ASSERT_TRUE(w.Load("template", "Canvas",
                     std::string(R"({"name": "Canvas", "components": [{"class": "PopupManager",
      "listPopup": [{"template": "ShopPopup", "popupName": "SHOP"}, )") +
                         GetParam().entry + "]}]}"));
  EXPECT_FALSE(w.Finish()) << GetParam().what;
  EXPECT_NE(w.Error().find("listPopup/1"), std::string::npos) << w.Error();
  EXPECT_NE(w.Error().find(GetParam().message), std::string::npos) << w.Error();
}

// Each entry is valid JSON and breaks a rule of the list. The last one also pairs a SHOP template
// with another name, yet the error must speak of the home overlay, so that rule may not be hidden
// behind the mismatch message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupListCheckTest,
    ::testing::Values(
        BadListCase{"no popup component", R"({"template": "Plain", "popupName": "MAP"})", "has no popup component"},
        BadListCase{"another popup's template", R"({"template": "ShopPopup", "popupName": "VAULT"})",
                    "is the popup SHOP; expected VAULT"},
        BadListCase{"a name twice", R"({"template": "ShopPopup", "popupName": "SHOP"})", "listed twice"},
        BadListCase{"no template", R"({"template": null, "popupName": "RATE"})", "has no template"},
        BadListCase{"the home overlay", R"({"template": "ShopPopup", "popupName": "HOME"})", "home overlay"}));

}  // namespace
