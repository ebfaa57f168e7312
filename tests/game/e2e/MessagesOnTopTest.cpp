// What a screen says is drawn above it, on the real game: a toast raised by a button inside a popup,
// the touch ripple of the press that raised it, and the dish panel's level-up and star effects come
// later in the frame's draw list than every picture and label of the screen they come from (its dim
// and its panel). Each press goes through the pointer, as a finger's does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/data/Prefs.h"
#include "game/data/VaultSO.h"
#include "game/economy/VaultCtrl.h"
#include "game/presentation/Toast.h"
#include "game/presentation/TouchEffectSpawner.h"
#include "game/presentation/UpgradeDishEffectSpawner.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UpgradeDishButton.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

// The positions in the frame's draw list of everything drawn for `root` and its descendants.
class DrawnParts {
 public:
  explicit DrawnParts(engine::Scene& scene) : list_(scene.System<engine::RenderSystem>().BuildDrawList()) {}

  std::vector<size_t> Of(const engine::SceneObject* root) const {
    std::vector<engine::HandleId> ids;
    Collect(root, ids);
    std::vector<size_t> at;
    for (size_t i = 0; i < list_.size(); ++i)
      if (std::find(ids.begin(), ids.end(), list_[i].source) != ids.end()) at.push_back(i);
    return at;
  }
  // Each of `over`'s items comes after every one of `under`'s (both drawn at all).
  static ::testing::AssertionResult Above(const std::vector<size_t>& over, const std::vector<size_t>& under) {
    if (over.empty()) return ::testing::AssertionFailure() << "the message or effect is not drawn";
    if (under.empty()) return ::testing::AssertionFailure() << "the screen is not drawn";
    const size_t first = *std::min_element(over.begin(), over.end());
    const size_t last = *std::max_element(under.begin(), under.end());
    if (first > last) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn from item " << first << ", but the screen is drawn up to item "
                                         << last << " of " << "the frame";
  }

 private:
  static void Collect(const engine::SceneObject* o, std::vector<engine::HandleId>& ids) {
    for (size_t i = 0; i < o->ComponentCount(); ++i) ids.push_back(o->ComponentAt(i)->Id());
    for (size_t i = 0; i < o->ChildCount(); ++i) Collect(o->Child(i), ids);
  }
  const std::vector<engine::DrawItem>& list_;
};

// The active objects under `holder` called `name` (a pool's objects in use).
std::vector<engine::SceneObject*> InUse(const engine::SceneObject* holder, std::string_view name = {}) {
  std::vector<engine::SceneObject*> objects;
  for (size_t i = 0; holder && i < holder->ChildCount(); ++i)
    if (holder->Child(i)->ActiveSelf() && (name.empty() || holder->Child(i)->Name() == name))
      objects.push_back(holder->Child(i));
  return objects;
}

std::string TextOf(const Toast* toast) { return toast && toast->Text() ? toast->Text()->GetText() : "<none>"; }

// A popup of the game and the button inside it that raises a toast.
struct PopupCase {
  const char* name;
  PopupName popup;
  const char* button;
  const char* message;
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class MessagesOnTopTest : public ::testing::TestWithParam<PopupCase> {
 protected:
  void Start() {
    ASSERT_TRUE(s.Prepare()) << s.Error();
    Prefs::SetIsTutorialUpgrade(true);  // no tutorial step in the way
    ASSERT_TRUE(s.Begin());
    s.PassLoading();
  }
  // Shows `name` as the game does and sets it up like its own opener.
  engine::SceneObject* Show(PopupName name) {
    BasePopup* popup = s.Popups().ShowPopup(name);
    if (!popup) return nullptr;
    VaultCtrl* vault = VaultCtrl::Instance();
    // The free first unlocks taken: the next one costs gems the player does not have.
    if (name == PopupName::VAULT)
      while (vault->GetGemUnlockVault() == 0) vault->UnlockVault();
    if (auto* detail = dynamic_cast<DetailVaultPopup*>(popup)) {
      // An item bought whose next level costs gems.
      for (VaultSO* item : vault->Vaults()) {
        if (item->Level() == 0) vault->UnlockVault();
        if (item->Vaults().size() > 2 && item->Vaults()[2].PriceUpgrade() > 0) {
          detail->SetVault(item);
          break;
        }
      }
    }
    if (auto* investor = dynamic_cast<InvestorPopup*>(popup)) investor->SetInvestorType(InvestorType::GOLD);
    if (auto* offline = dynamic_cast<OfflinePopup*>(popup)) {
      offline->SetGoldClaim(450);
      offline->UpdateUI();
    }
    s.IdleSeconds(1.0);  // the show clip
    return popup->Object();
  }

  ScreensWorld s;
};

TEST_P(MessagesOnTopTest, TheToastAndTheRippleOfThePressAreDrawnAboveThePopup) {
  const PopupCase& c = GetParam();
  Start();
  GemCtrl::Instance()->SetGemValue(0);
  engine::SceneObject* popup = Show(c.popup);
  ASSERT_NE(popup, nullptr);
  engine::SceneObject* button = popup->FindChild(c.button);
  ASSERT_NE(button, nullptr) << c.button;
  ASSERT_TRUE(button->ActiveInScene()) << c.button;

  s.Tap(UiTestWorld::CentreOf(button));
  const std::vector<Toast*> toasts = [&] {
    std::vector<Toast*> all;
    s.Scene().FindObjectsOfType<Toast>(all, false);
    return all;
  }();
  ASSERT_EQ(toasts.size(), 1u) << "one press, one message";
  EXPECT_EQ(TextOf(toasts[0]), c.message);

  const DrawnParts drawn(s.Scene());
  const std::vector<size_t> screen = drawn.Of(popup);
  EXPECT_TRUE(DrawnParts::Above(drawn.Of(toasts[0]->Object()), screen)) << "the toast";
  const std::vector<engine::SceneObject*> ripples = InUse(TouchEffectSpawner::Instance()->Holder());
  ASSERT_EQ(ripples.size(), 1u) << "one press, one ripple";
  EXPECT_TRUE(DrawnParts::Above(drawn.Of(ripples[0]), screen)) << "the ripple";
  // Drawn on top, they take no presses: the next press there still reaches the button.
  engine::SceneObject* hit = engine::EventSystem::Current()->Raycast(UiTestWorld::CentreOf(button));
  EXPECT_TRUE(hit && (hit == button || hit->IsDescendantOf(button))) << (hit ? hit->Name() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Popups, MessagesOnTopTest,
    ::testing::Values(PopupCase{"Vault", PopupName::VAULT, "UnlockVaultButton", "Not Enough Gem"},
                      PopupCase{"DetailVault", PopupName::VAULT_DETAIL, "UpgradeVaultButton", "Not Enough Gem"},
                      PopupCase{"Shop", PopupName::SHOP, "FreeGemButton", "Ad is not ready"},
                      PopupCase{"Offline", PopupName::OFFLINE, "ClaimX2Button", "Ad is not ready"},
                      PopupCase{"Boost", PopupName::TOTAL_BOOST, "BoostButton", "Ad is not ready"},
                      PopupCase{"Investor", PopupName::INVESTOR, "TakeButton", "Ad is not ready"}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(DishEffectsOnTopTest, TheStarAndLevelUpEffectsAreDrawnAboveTheDishPanel) {
  ScreensWorld s;
  s.dinerMaxLevel = 50;  // stars at shown levels 10, 25 and 50
  ASSERT_TRUE(s.Prepare()) << s.Error();
  Prefs::SetIsTutorialUpgrade(true);
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  DishCtrl* juice = s.Dish(DishType::Orange_Juice);
  juice->SetLevel(8);  // the next level is shown 10: a star
  ASSERT_TRUE(s.TapWorld("Orange_Juice/Spot"));
  s.Idle(2);
  UIDishInfo* info = s.Scene().FindObjectOfType<UIDishInfo>();
  ASSERT_NE(info, nullptr);
  s.SetGold(1e9);

  for (std::string_view effect : {UpgradeDishEffectSpawner::UpStarEffect, UpgradeDishEffectSpawner::UpgradeDishEffect}) {
    SCOPED_TRACE(std::string(effect));
    s.IdleSeconds(1.1);  // the previous effect is over
    s.Tap(UiTestWorld::CentreOf(info->LevelUpButton()->Object()));
    const std::vector<engine::SceneObject*> shown = InUse(UpgradeDishEffectSpawner::Instance()->Holder(), effect);
    ASSERT_EQ(shown.size(), 1u);
    const DrawnParts drawn(s.Scene());
    EXPECT_TRUE(DrawnParts::Above(drawn.Of(shown[0]), drawn.Of(info->Object())));
  }
}

}  // namespace
