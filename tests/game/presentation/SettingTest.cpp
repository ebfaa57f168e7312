// The settings screen: the version line, the three switches showing and saving their settings through
// the pointer, music switched on from off starting the background music after the click.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/effects/SoundManager.h"
#include "game/presentation/SettingPopup.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/RecordingPlatformScope.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

class SettingTest : public ::testing::Test {
 protected:
  // The identity is global to the process and one test replaces it, so it is kept here and put
  // back in TearDown for the tests that follow.
  void SetUp() override {
    name = engine::Application::DisplayName();
    version = engine::Application::Version();
    id = engine::Application::Identifier();
  }
  void TearDown() override { engine::Application::SetIdentity(name, version, id); }

  // The order matters: the clips are added first because the SoundManager node names them, and the
  // nodes are declared before the scene starts. Anything a test wants in place at startup, such as
  // a saved setting, must be set before this call.
  void Start() {
    for (const char* clip : {"background", "click"}) {
      auto c = std::make_unique<engine::AudioClip>();
      c->SetName(clip);
      // Only the background clip begins with 'b', so it gets 24 seconds and the click gets 0.1.
      c->SetLength(clip[0] == 'b' ? 24.0 : 0.1);
      s.w.assets.Add(std::move(c));
    }
    s.Root(R"({"name": "SoundManager", "components": [{"class": "SoundManager", "backgroundClip": "background",
               "clickClip": "click"}]})");
    s.Popup("SETTING", "SettingPopup", screens2::SettingPopupJson());
    s.CanvasChild(screens2::ButtonNode("OpenSettingButton", "OpenSettingButton", 0, -850));
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(1);
    TapToPlayButton::OnLoadingDone.Raise();  // the music is on its channel from here on
  }
  SettingPopup* Open() {
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a pointer.
    EXPECT_TRUE(s.Tap("OpenSettingButton"));
    return s.PopupOf<SettingPopup>(PopupName::SETTING);
  }
  // Checks both faces, so it is not the opposite of ShowsOff: with both faces visible, or neither,
  // both helpers return false.
  bool ShowsOn(const std::string& sw) {
    engine::SceneObject* o = s.Find(sw);
    return o->FindChild("On")->ActiveInScene() && !o->FindChild("Off")->ActiveInScene();
  }
  bool ShowsOff(const std::string& sw) {
    engine::SceneObject* o = s.Find(sw);
    return !o->FindChild("On")->ActiveInScene() && o->FindChild("Off")->ActiveInScene();
  }

  // Declared before the world, so it is constructed first and destroyed last: the device is in
  // place for the world's whole life.
  RecordingPlatformScope device;  // a phone: it can vibrate
  Screens2World s;
  std::string name, version, id;
};

TEST_F(SettingTest, TheVersionLineIsVersionAndTheBuildsVersion) {
  engine::Application::SetIdentity("Snack Town", "2.7.1", "com.example.snacktown");
  Start();
  SettingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  s.Frames(1);
  EXPECT_EQ(popup->VersionText()->GetText(), "Version 2.7.1");
}

TEST_F(SettingTest, AFreshInstallShowsEverySwitchOn) {
  Start();
  ASSERT_NE(Open(), nullptr);
  for (const char* sw : {"MusicSwitch", "SoundSwitch", "VibrationSwitch"}) EXPECT_TRUE(ShowsOn(sw)) << sw;
}

TEST_F(SettingTest, EachSwitchFlipsItsFaceAndSavesItsSettingAtOnce) {
  Start();
  ASSERT_NE(Open(), nullptr);
  s.Frames(1);
  ASSERT_TRUE(s.Tap("SoundSwitch"));
  EXPECT_TRUE(ShowsOff("SoundSwitch"));
  EXPECT_FALSE(Prefs::IsSfxOn());
  // The saved setting and the running sound manager are checked apart, as a switch could change
  // one and leave the other behind.
  EXPECT_FALSE(SoundManager::Instance()->IsSfxOn());
  EXPECT_FALSE(s.w.store.IsUnsaved(std::string(Prefs::IS_SFX_ON)));

  ASSERT_TRUE(s.Tap("VibrationSwitch"));
  EXPECT_TRUE(ShowsOff("VibrationSwitch"));
  EXPECT_FALSE(Prefs::IsVibrationOn());
  EXPECT_FALSE(s.w.store.IsUnsaved(std::string(Prefs::IS_VIBRATION_ON)));
  // The second tap turns vibration back on. With sound off and music untouched, the reopened
  // screen has to show a mix, which a screen that merely reset its switches would fail.
  ASSERT_TRUE(s.Tap("VibrationSwitch"));
  EXPECT_TRUE(Prefs::IsVibrationOn());

  // Closed and opened again, the switches show what is saved.
  ASSERT_TRUE(s.Tap("ExitSettingButton"));
  EXPECT_FALSE(s.PopupOf<SettingPopup>(PopupName::SETTING)->Object()->ActiveInScene());
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(ShowsOff("SoundSwitch"));
  EXPECT_TRUE(ShowsOn("VibrationSwitch"));
  EXPECT_TRUE(ShowsOn("MusicSwitch"));
}

TEST_F(SettingTest, SwitchingMusicOffStopsItAndOnAgainStartsTheBackgroundMusicAfterTheClick) {
  Start();
  ASSERT_NE(Open(), nullptr);
  s.Frames(1);
  EXPECT_TRUE(SoundManager::Instance()->BackgroundChannel()->IsPlaying());
  ASSERT_TRUE(s.Tap("MusicSwitch"));
  EXPECT_TRUE(ShowsOff("MusicSwitch"));
  EXPECT_FALSE(Prefs::IsMusicOn());
  EXPECT_FALSE(SoundManager::Instance()->BackgroundChannel()->IsPlaying());

  // Drops what was played so far, the start of the music and the earlier clicks, so the list below
  // holds only what this one tap causes.
  s.audio.Clear();
  ASSERT_TRUE(s.Tap("MusicSwitch"));
  EXPECT_TRUE(ShowsOn("MusicSwitch"));
  EXPECT_TRUE(Prefs::IsMusicOn());
  const auto played = s.audio.PlayedClips();
  // Fatal, because the two lines after it index into the list.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], "click");  // every button press clicks before its action
  EXPECT_EQ(played[1], "background");
  EXPECT_TRUE(SoundManager::Instance()->BackgroundChannel()->IsPlaying());
}

TEST_F(SettingTest, StartingWithMusicOffTheSwitchShowsOffAndTurningItOnPlaysTheMusic) {
  // Set before Start(), which raises the event that puts the music on its channel; any later and
  // the music would already be playing.
  Prefs::SetIsMusicOn(false);
  Start();
  EXPECT_FALSE(SoundManager::Instance()->BackgroundChannel()->IsPlaying());
  ASSERT_NE(Open(), nullptr);
  s.Frames(1);
  EXPECT_TRUE(ShowsOff("MusicSwitch"));
  ASSERT_TRUE(s.Tap("MusicSwitch"));
  EXPECT_TRUE(SoundManager::Instance()->BackgroundChannel()->IsPlaying());
  EXPECT_TRUE(Prefs::IsMusicOn());
}

// The real settings screen, opened from the home overlay: where the device cannot vibrate (the
// desktop) the vibration line says so in place of a switch that would do nothing.
TEST(VibrationSettingTest, TheLineSaysWhenTheDeviceCannotVibrate) {
  for (const bool canVibrate : {true, false}) {
    SCOPED_TRACE(canVibrate ? "a device that vibrates" : "a device without vibration");
    // Stays empty in the second round, which leaves the default platform without vibration.
    // Declared before the world so that it outlives it.
    std::unique_ptr<RecordingPlatformScope> device;
    if (canVibrate) device = std::make_unique<RecordingPlatformScope>();
    ScreensWorld s;
    ASSERT_TRUE(s.Start()) << s.Error();
    s.PassLoading();
    ASSERT_TRUE(s.TapObject("SettingButton"));
    s.IdleSeconds(0.5);
    engine::SceneObject* sw = s.Find("VibrationSwitch");
    ASSERT_TRUE(sw && sw->ActiveInScene());
    // Exactly one of the three faces shows: On where the device vibrates, Unavailable where it
    // does not, and Off in neither case before the tap.
    EXPECT_EQ(sw->FindChild("Unavailable")->ActiveInScene(), !canVibrate);
    EXPECT_EQ(sw->FindChild("On")->ActiveInScene(), canVibrate);
    EXPECT_FALSE(sw->FindChild("Off")->ActiveInScene());
    ASSERT_TRUE(s.TapObject("VibrationSwitch"));
    // The setting starts as on. With vibration the tap turns it off, so true becomes false;
    // without it the tap is ignored and true stays. The second round also relies on the new world
    // not inheriting the "off" saved by the first.
    EXPECT_EQ(Prefs::IsVibrationOn(), !canVibrate) << "only a real switch switches";
    EXPECT_EQ(sw->FindChild("Off")->ActiveInScene(), canVibrate);
  }
}

}  // namespace
