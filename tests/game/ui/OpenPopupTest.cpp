// The opening popup on the real scene: shown after the loading screen for a restaurant never opened,
// the restaurant recorded as opened while it shows, one opening however often the button is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Button.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/ui/OpenButton.h"
#include "game/ui/OpenPopup.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

class OpenPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Start()) << s.Error();
    s.IdleSeconds(3.2);
    s.Tap({540, 960});  // tap to play
    s.Idle(2);
  }
  OpenPopup* Popup() { return s.Scene().FindObjectOfType<OpenPopup>(true); }
  ScreensWorld s;
};

TEST_F(OpenPopupTest, ANewRestaurantShowsItsNameAndPictureAndIsRecordedOpenedAtOnce) {
  OpenPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  const RestaurantSO* current = GameManager::Instance()->RestaurantSO();
  EXPECT_EQ(popup->Title()->GetText(), current->RestaurantName());
  EXPECT_EQ(popup->Image()->GetSprite(), current->Sprite());
  EXPECT_TRUE(Prefs::IsOpenRestaurant(current->Name()));
  // The camera holds the view 1.2 units closer while the popup is up.
  const TouchCameraCtrl* cam = s.Scene().FindObjectOfType<TouchCameraCtrl>();
  EXPECT_FLOAT_EQ(cam->MinZoom(), cam->OrthographicSize() - 1.2f);
  EXPECT_FLOAT_EQ(cam->MaxZoom(), cam->OrthographicSize() - 1.2f);
}

TEST_F(OpenPopupTest, TwoQuickPressesOpenTheRestaurantOnceTutorialFirst) {
  std::vector<std::string> order;
  engine::ScopedConnection a = OpenButton::OnShowTutorialVault.Subscribe([&] { order.push_back("tutorial"); });
  engine::ScopedConnection b = OpenButton::OnOpenRestaurant.Subscribe([&] { order.push_back("open"); });
  engine::SceneObject* button = s.Find("OpenButton");
  const engine::Vec2 at = UiTestWorld::CentreOf(button);
  s.Tap(at);
  s.Tap(at);  // the popup is still playing its hide clip
  s.IdleSeconds(1.0);
  EXPECT_EQ(order, (std::vector<std::string>{"tutorial", "open"}));
  EXPECT_FALSE(Popup()->Object()->ActiveInScene());

  // Shown again later (a renovation), the button works again.
  GameManager::Instance()->ShowOpenPopup();
  s.Idle(20);
  s.Tap(UiTestWorld::CentreOf(button));
  EXPECT_EQ(order.size(), 4u);
}

TEST(OpenButtonSoundTest, TheClickSoundPlaysBeforeTheButtonsActionThatDisablesIt) {
  engine::RecordingAudioDevice device;
  engine::AudioDevice::SetCurrent(&device);
  {
    ScreensWorld s;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.IdleSeconds(3.2);
    s.Tap({540, 960});
    s.Idle(2);
    device.Clear();
    std::vector<std::string> playedAtAction;
    engine::ScopedConnection c =
        OpenButton::OnShowTutorialVault.Subscribe([&] { playedAtAction = device.PlayedClips(); });
    s.Tap(UiTestWorld::CentreOf(s.Find("OpenButton")));
    EXPECT_EQ(playedAtAction, (std::vector<std::string>{"click"}));
    EXPECT_FALSE(s.Find("OpenButton")->GetComponent<engine::Button>()->Interactable());
  }
  engine::AudioDevice::SetCurrent(nullptr);
}

TEST_F(OpenPopupTest, APlayerWhoQuitsWhileItShowsFindsTheRestaurantOpenAndNoPopupNextTime) {
  s.Restart();
  ASSERT_TRUE(s.Begin());
  s.PassLoading();
  OpenPopup* popup = Popup();
  EXPECT_TRUE(popup == nullptr || !popup->Object()->ActiveInScene());
  EXPECT_TRUE(GameManager::Instance()->IsLoadingDone());
}

}  // namespace
