// The one cannot-afford look of the priced buttons, on the real screens: every gem button whose price
// the player's gems do not cover is drawn dark, in the same tint whichever screen it is on, and turns
// normal as soon as the gems cover it, while its screen stays open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/data/Prefs.h"
#include "game/presentation/BuyGoldBaseButton.h"
#include "game/ui/PriceLook.h"
#include "game/ui/VaultButton.h"
#include "tests/game/ui/DrawnParts.h"
#include "tests/game/ui/PricedPopups.h"

namespace {

engine::Color Times(engine::Color p, engine::Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

// Every gem button of `popup`: the vault's unlock and upgrade, the shop's gold packs.
std::vector<BaseButton*> GemButtonsOf(engine::SceneObject* popup) {
  std::vector<BaseButton*> all, gem;
  popup->GetComponentsInChildren<BaseButton>(all, false);
  for (BaseButton* b : all)
    if (dynamic_cast<VaultButton*>(b) || dynamic_cast<BuyGoldBaseButton*>(b)) gem.push_back(b);
  return gem;
}

TEST(PriceLookTest, EveryGemButtonThePlayerCannotPayIsDrawnInTheSameDarkTintUntilTheGemsCoverIt) {
  ScreensWorld s;
  ASSERT_TRUE(s.Prepare()) << s.Error();
  Prefs::SetIsTutorialUpgrade(true);
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  GemCtrl::Instance()->SetGemValue(0);
  std::vector<BaseButton*> buttons;
  for (PopupName name : {PopupName::VAULT, PopupName::VAULT_DETAIL, PopupName::SHOP}) {
    engine::SceneObject* popup = ShowAsOpened(s, name);
    ASSERT_NE(popup, nullptr);
    for (BaseButton* b : GemButtonsOf(popup)) buttons.push_back(b);
  }
  ASSERT_EQ(buttons.size(), 5u);  // unlock, upgrade, three packs

  // The colour each button's own picture is drawn in.
  auto drawnColours = [&] {
    s.Idle();
    const DrawnParts drawn(s.Scene());
    std::vector<engine::Color> colours;
    for (BaseButton* b : buttons) {
      const engine::Image* image = b->Object()->GetComponent<engine::Image>();
      const std::vector<engine::DrawItem> items = image ? drawn.ItemsOf(*image) : std::vector<engine::DrawItem>{};
      colours.push_back(items.size() == 1 ? items[0].color : engine::Color{});
    }
    return colours;
  };
  const std::vector<engine::Color> poor = drawnColours();
  for (BaseButton* b : buttons) EXPECT_TRUE(PriceLook::CannotAfford(*b->Button())) << b->Object()->Name();

  GemCtrl::Instance()->SetGemValue(10000);
  const std::vector<engine::Color> rich = drawnColours();
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(std::string(buttons[i]->Object()->Name()) + " of " + buttons[i]->Object()->Parent()->Name());
    EXPECT_FALSE(PriceLook::CannotAfford(*buttons[i]->Button()));
    EXPECT_EQ(poor[i], Times(rich[i], buttons[i]->Button()->DisabledColor()));
    EXPECT_NE(poor[i], rich[i]);
  }
}

}  // namespace
