// The sound manager: channels, the music and effect rules, the two switches of the sound core, the
// single surviving instance and music on the loading-done event; vibration honours its setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "game/data/Prefs.h"
#include "game/effects/SoundManager.h"
#include "game/effects/VibrationUtils.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/GameTestWorld.h"

namespace {

using Kind = engine::RecordingAudioDevice::EventKind;

// Runs the sound manager against an audio device that records its events, so the tests can read
// which clips were started and stopped, and in what order. SetUp installs the device before any
// scene exists, and Start() then registers the clips, loads a scene that refers to them by name
// and starts it. Saved switches have to be written before Start(), because the manager reads them
// when it is created. TearDown destroys the scene while the device is still installed. The
// vibration test at the end stands apart and uses a counting platform.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioDevice::SetCurrent(&device); }
  void TearDown() override {
    w.scene.reset();
    engine::AudioDevice::SetCurrent(nullptr);
  }

  void AddClip(const char* name, double seconds) {
    auto clip = std::make_unique<engine::AudioClip>();
    clip->SetName(name);
    // The length decides how long a channel counts as playing, and so when it is free again.
    clip->SetLength(seconds);
    w.assets.Add(std::move(clip));
  }
  // A scene with `managers` sound managers (each its own root) and nothing else.
  void Start(int channels = 1, int managers = 1) {
    AddClip("background", 24.0);
    AddClip("click", 0.1);
    AddClip("collect_gold", 0.6);
    AddClip("open_chest", 0.8);
    std::string roots;
    for (int i = 0; i < managers; ++i) {
      // A comma goes before every entry but the first, which keeps the joined list valid JSON for
      // any number of managers.
      roots += std::string(i ? "," : "") + R"({"name": "SoundManager", "components": [{"class": "SoundManager",
          "sfxChannelCount": )" +
               std::to_string(channels) + R"(, "backgroundClip": "background",
          "clickClip": "click", "collectGoldClip": "collect_gold", "openChestClip": "open_chest"}]})";
    }
    // A failed ASSERT in this helper ends only Start() and not the test that called it.
    ASSERT_TRUE(w.Load("scene", "Game", R"({"objects": [)" + roots + "]}")) << w.Error();
    ASSERT_TRUE(w.Finish()) << w.Error();
    ASSERT_TRUE(w.StartScene("Game"));
    sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
  }
  // Returns copies of the start events only, so a test can count starts without the stops in
  // between.
  std::vector<engine::RecordingAudioDevice::Event> Plays() const {
    std::vector<engine::RecordingAudioDevice::Event> out;
    for (const auto& e : device.Events())
      if (e.kind == Kind::Play) out.push_back(e);
    return out;
  }

  // Declared before the world, so it is destroyed after it and is still there for whatever audio
  // the world tears down.
  engine::RecordingAudioDevice device{true, 8};
  GameTestWorld w;
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, CreationMakesNamedChannelsUnderTheManagerAndReadsTheSavedSwitches) {
  Prefs::SetIsMusicOn(false);
  Start(3);
  engine::SceneObject* root = sound->Object();
  // One music channel and three effect channels make four children, with the music first.
  ASSERT_EQ(root->ChildCount(), 4u);
  EXPECT_EQ(root->Child(0)->Name(), "Channel Background");
  EXPECT_EQ(root->Child(1)->Name(), "Channel SFX 0");
  EXPECT_EQ(root->Child(3)->Name(), "Channel SFX 2");
  EXPECT_EQ(sound->BackgroundChannel()->Object(), root->Child(0));
  ASSERT_EQ(sound->SfxChannels().size(), 3u);
  EXPECT_EQ(sound->SfxChannels()[2]->Object(), root->Child(3));
  EXPECT_FALSE(sound->IsMusicOn());
  EXPECT_TRUE(sound->IsSfxOn());
}

TEST_F(SoundTest, AFreshInstallHasMusicEffectsAndVibrationOn) {
  Start();
  EXPECT_TRUE(sound->IsMusicOn());
  EXPECT_TRUE(sound->IsSfxOn());
  // Nothing was written to the settings before this, so the value comes from the default.
  EXPECT_TRUE(Prefs::IsVibrationOn());
}

TEST_F(SoundTest, MusicStartsLoopingOnLoadingDone) {
  Start();
  // Two frames pass without a sound, which shows that the loading event starts the music and not
  // the scene's start.
  w.Run(2);
  EXPECT_TRUE(Plays().empty());
  TapToPlayButton::OnLoadingDone.Raise();
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].clip, "background");
  EXPECT_TRUE(Plays()[0].loop);
  EXPECT_TRUE(Plays()[0].music);
  EXPECT_FLOAT_EQ(Plays()[0].volume, 1.0f);
  w.RunSeconds(30);  // longer than the clip
  EXPECT_TRUE(sound->BackgroundChannel()->IsPlaying());
}

TEST_F(SoundTest, WithMusicOffTheClipWaitsOnTheChannelAndSwitchingOnPlaysIt) {
  Prefs::SetIsMusicOn(false);
  Start();
  TapToPlayButton::OnLoadingDone.Raise();
  EXPECT_TRUE(Plays().empty());
  // The clip is put on the channel even with music off. Without it, switching music on later would
  // have nothing to play.
  ASSERT_NE(sound->BackgroundChannel()->Clip(), nullptr);
  EXPECT_EQ(sound->BackgroundChannel()->Clip()->Name(), "background");

  // ToggleMusic returns the new state, not the old one.
  EXPECT_TRUE(sound->ToggleMusic());
  EXPECT_TRUE(Prefs::IsMusicOn());
  // The switch has to be saved as part of the toggle, without waiting for a later save.
  EXPECT_FALSE(w.store.IsUnsaved(std::string(Prefs::IS_MUSIC_ON)));
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].clip, "background");
  EXPECT_TRUE(sound->BackgroundChannel()->IsPlaying());

  EXPECT_FALSE(sound->ToggleMusic());
  EXPECT_FALSE(Prefs::IsMusicOn());
  EXPECT_FALSE(sound->BackgroundChannel()->IsPlaying());
  EXPECT_EQ(device.Events().back().kind, Kind::Stop);
}

TEST_F(SoundTest, OneEffectChannelCutsTheEffectStillPlayingForTheNewOne) {
  Start(1);
  sound->PlayCollectGold();
  w.Run(6);  // 0.1 s of the 0.6 s coin
  sound->PlayOpenChest();
  const auto& events = device.Events();
  // An ASSERT, because the lines below index the first three events and would read past the end of
  // a shorter list.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0].clip, "collect_gold");
  // The stop has to come before the new start, as both happen on the same channel.
  EXPECT_EQ(events[1].kind, Kind::Stop);
  EXPECT_EQ(events[1].clip, "collect_gold");
  EXPECT_EQ(events[2].kind, Kind::Play);
  EXPECT_EQ(events[2].clip, "open_chest");
  EXPECT_FALSE(events[2].loop);
}

TEST_F(SoundTest, SeveralChannelsTakeTheFirstFreeOneAndCutChannelZeroWhenAllAreBusy) {
  Start(2);
  sound->PlayCollectGold();
  sound->PlayOpenChest();
  EXPECT_TRUE(sound->SfxChannels()[0]->IsPlaying());
  EXPECT_TRUE(sound->SfxChannels()[1]->IsPlaying());
  // Empties the record, so the events counted below are those of the click alone.
  device.Clear();
  sound->PlayClick();
  // With both channels busy the click costs two events: channel 0 is stopped, then started with
  // the new clip.
  ASSERT_EQ(device.Events().size(), 2u);
  EXPECT_EQ(device.Events()[0].kind, Kind::Stop);
  EXPECT_EQ(device.Events()[0].clip, "collect_gold");  // channel 0's
  EXPECT_EQ(device.Events()[1].clip, "click");
  EXPECT_TRUE(sound->SfxChannels()[1]->IsPlaying());  // the chest goes on

  w.RunSeconds(0.7);  // the click and the coin are over, the chest too (0.8 s from its start... almost)
  device.Clear();
  // 0.9 s have now passed since the sounds began. The click took 0.1 s and the chest 0.8 s, so
  // both channels are free.
  w.RunSeconds(0.2);
  sound->PlayClick();
  ASSERT_EQ(device.Events().size(), 1u);  // a free channel: nothing is cut
  EXPECT_EQ(device.Events()[0].clip, "click");
}

TEST_F(SoundTest, EffectsOffPlaysNothingNewButLetsThePlayingOneFinish) {
  Start(1);
  sound->PlayCollectGold();
  // ToggleSFX also returns the new state. It only blocks new effects, so the coin on the channel
  // is left alone.
  EXPECT_FALSE(sound->ToggleSFX());
  EXPECT_FALSE(Prefs::IsSfxOn());
  EXPECT_FALSE(w.store.IsUnsaved(std::string(Prefs::IS_SFX_ON)));
  EXPECT_TRUE(sound->SfxChannels()[0]->IsPlaying());
  sound->PlayClick();
  EXPECT_EQ(Plays().size(), 1u);
  // This has to be checked before effects go back on: the coin still holds the only channel, and
  // the next click will cut it.
  for (const auto& e : device.Events()) EXPECT_NE(e.kind, Kind::Stop);
  EXPECT_TRUE(sound->ToggleSFX());
  sound->PlayClick();
  EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundTest, MissingClipsAreIgnored) {
  Start();
  // A null clip must neither reach the device nor replace what is on the channel.
  sound->PlayMusic(nullptr);
  sound->PlaySFX(nullptr);
  EXPECT_TRUE(device.Events().empty());
  EXPECT_EQ(sound->BackgroundChannel()->Clip(), nullptr);
  EXPECT_TRUE(sound->ToggleMusic() == false);  // nothing to stop, nothing breaks
  EXPECT_TRUE(sound->ToggleMusic());
  EXPECT_TRUE(device.Events().empty());  // switched on without a clip: nothing to start
}

TEST_F(SoundTest, OnlyTheFirstSoundManagerSurvives) {
  Start(1, 2);
  // Two managers were loaded as two roots. One root left means that the second removed its whole
  // object and not just its component.
  ASSERT_EQ(w.Scene().RootCount(), 1u);
  EXPECT_EQ(w.Scene().Root(0), sound->Object());
  TapToPlayButton::OnLoadingDone.Raise();
  EXPECT_EQ(Plays().size(), 1u);  // one manager answered
}

TEST_F(SoundTest, ASoundManagerOfALaterSceneTakesOverOnceTheFirstIsGone) {
  Start();
  w.Restart();
  // From here the fixture's own pointer refers to a destroyed manager, so the test asks Instance()
  // each time.
  ASSERT_EQ(SoundManager::Instance(), nullptr);  // the old scene's manager died with it
  ASSERT_TRUE(w.StartScene("Game"));
  ASSERT_NE(SoundManager::Instance(), nullptr);
  // One music channel and one effect channel, so the new manager has built its channels in full.
  EXPECT_EQ(SoundManager::Instance()->Object()->ChildCount(), 2u);
}

// A platform that counts vibration pulses.
class VibratingPlatform : public engine::Platform {
 public:
  // The count lives with the caller, because the platform object itself is handed over to the
  // application.
  explicit VibratingPlatform(bool supports, int* pulses) : supports_(supports), pulses_(pulses) {}
  bool SupportsVibration() const override { return supports_; }
  void Vibrate() override { ++*pulses_; }

 private:
  bool supports_;
  int* pulses_;
};

TEST(VibrationUtilsTest, VibratesOnlyWhereSupportedAndSwitchedOn) {
  struct Case {
    bool supports;
    bool on;
    int pulses;
  };
  for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    // A new world for each case, so that no setting carries over from the case before.
    GameTestWorld w;
    int pulses = 0;
    engine::Application::SetPlatform(std::make_unique<VibratingPlatform>(c.supports, &pulses));
    Prefs::SetIsVibrationOn(c.on);
    VibrationUtils::Vibration();
    EXPECT_EQ(pulses, c.pulses) << "supports " << c.supports << ", on " << c.on;
    // The platform holds a pointer to this round's count, so it has to be removed before the count
    // goes out of scope.
    engine::Application::SetPlatform(nullptr);
  }
}

}  // namespace
