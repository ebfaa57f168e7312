// Audio sources on the headless device: what was played, for how long, and the channel rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioDevice;
using Kind = engine::RecordingAudioDevice::EventKind;

// Sources find their device through AudioDevice's current pointer, so it is set before any of them
// plays. The device is declared ahead of the scene and is therefore destroyed after it.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioDevice::SetCurrent(&device);
    Clip(click, "click", 0.25);
    Clip(coin, "collect_gold", 0.6);
    Clip(music, "background", 24.0);
    source = scene.CreateObject("Channel SFX 0")->AddComponent<AudioSource>();
  }
  // The device is a member of the fixture, so the static pointer must be cleared before it dies or
  // it would dangle into the next test.
  void TearDown() override { engine::AudioDevice::SetCurrent(nullptr); }

  // No sound file is involved: a name to recognise in the events and a length are enough for these
  // tests.
  static void Clip(AudioClip& c, const char* name, double seconds) {
    c.SetName(name);
    c.SetLength(seconds);
  }
  // The default step of 0.1 s keeps the timing easy to add up: three frames outlast the 0.25 s
  // click, two do not.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }

  // The second argument is the number of effect channels, which the cut-off test below relies on.
  RecordingAudioDevice device{true, 2};
  engine::Scene scene;
  AudioClip click, coin, music;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotSoundsForItsClipLengthInRealTime) {
  Frames(1);
  source->PlayOneShot(&click);
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(device.Events().size(), 1u);
  EXPECT_EQ(device.Events()[0].kind, Kind::Play);
  EXPECT_EQ(device.Events()[0].clip, "click");
  EXPECT_FALSE(device.Events()[0].loop);
  // One frame of 0.1 s passed before the sound started, and the event carries that time.
  EXPECT_DOUBLE_EQ(device.Events()[0].time, 0.1);
  Frames(2);  // 0.2 s later: still sounding
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);  // 0.3 s: over
  EXPECT_FALSE(source->IsPlaying());

  scene.SetTimeScale(0.0);  // a paused game does not freeze sound
  source->PlayOneShot(&click);
  // Game time stands still here, yet three frames still bring 0.3 s of real time, enough to end
  // the 0.25 s click.
  Frames(3);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayLoopsTheClipUntilStoppedAndTakesTheMusicChannel) {
  source->SetClip(&music);
  source->SetLoop(true);
  source->SetVolume(0.8f);
  source->Play();
  // The clip lasts 24 s, so it has wrapped around once by now. The single event below shows that a
  // wrap is not recorded as a new Play.
  Frames(300);  // 30 s, longer than the clip
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(device.Events().size(), 1u);
  EXPECT_TRUE(device.Events()[0].loop);
  EXPECT_TRUE(device.Events()[0].music);
  EXPECT_FLOAT_EQ(device.Events()[0].volume, 0.8f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(device.Events().back().kind, Kind::Stop);
  EXPECT_EQ(device.Events().back().clip, "background");
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceButOneShotsCarryOnUntilStop) {
  source->SetClip(&coin);
  source->PlayOneShot(&click);
  source->Play();
  source->Play();  // restarts: the first coin voice is stopped
  // The events are reduced to kind and clip so that their exact order can be compared: the old
  // coin voice must stop before the new one starts, and the click must not stop at all.
  std::vector<std::pair<Kind, std::string>> seen;
  for (const auto& e : device.Events()) seen.emplace_back(e.kind, e.clip);
  EXPECT_EQ(seen, (std::vector<std::pair<Kind, std::string>>{{Kind::Play, "click"},
                                                             {Kind::Play, "collect_gold"},
                                                             {Kind::Stop, "collect_gold"},
                                                             {Kind::Play, "collect_gold"}}));
  // The two voices are the click and the restarted coin.
  EXPECT_EQ(device.PlayingCount(), 2);
  source->Stop();  // everything the source plays, the one-shot included
  EXPECT_EQ(device.PlayingCount(), 0);
  EXPECT_FALSE(source->IsPlaying());
}

// No frame passes between the three calls, so the order of starting decides which effect is
// oldest, not the time left: the coin is the longest clip and still the one cut off.
TEST_F(AudioSourceTest, WhenEveryEffectChannelIsBusyTheOldestEffectIsCutOff) {
  AudioSource* other = scene.CreateObject("Channel SFX 1")->AddComponent<AudioSource>();
  AudioSource* third = scene.CreateObject("Channel SFX 2")->AddComponent<AudioSource>();
  source->PlayOneShot(&coin);
  other->PlayOneShot(&click);
  third->PlayOneShot(&click);  // the device has two effect channels
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_TRUE(third->IsPlaying());
  // Events 0 and 1 are the starts of the coin and the first click, so the Stop at index 2 comes
  // before the third sound's own Play.
  const auto& cut = device.Events()[2];
  EXPECT_EQ(cut.kind, Kind::Stop);
  EXPECT_TRUE(cut.cutOff);
  EXPECT_EQ(cut.clip, "collect_gold");
}

TEST_F(AudioSourceTest, InactiveSourcesPlayNothingAndGoingInactiveStopsTheSound) {
  source->SetClip(&music);
  source->SetLoop(true);
  source->Play();
  source->Object()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(device.PlayingCount(), 0);
  // The capture begins after the deactivation, so the message checked below comes from the two
  // refused calls.
  engine::LogCapture log;
  source->Play();
  source->PlayOneShot(&click);
  EXPECT_EQ(device.PlayingCount(), 0);
  EXPECT_TRUE(log.Contains("inactive source"));
}

TEST_F(AudioSourceTest, MissingClipsAreIgnoredAndVolumeIsKeptInRange) {
  // No clip has been set yet, so Play has nothing to start, and neither call may leave an event
  // behind.
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(device.Events().empty());
  EXPECT_FALSE(source->IsPlaying());

  source->SetClip(&music);
  source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->Play();
  // The music is already sounding, so the change reaches the device as a Volume event, with -1
  // raised to 0.
  source->SetVolume(-1.0f);
  EXPECT_EQ(device.Events().back().kind, Kind::Volume);
  EXPECT_FLOAT_EQ(device.Events().back().volume, 0.0f);
  // The source volume is 0 by now, so the scale of 0.5 still gives 0 × 0.5 = 0.
  source->PlayOneShot(&click, 0.5f);  // volume × scale, kept within 0..1
  EXPECT_FLOAT_EQ(device.Events().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, AnEmptyClipIsOverAsSoonAsItStarts) {
  AudioClip silent;
  Clip(silent, "silent", 0.0);
  source->PlayOneShot(&silent);
  // No frame has been stepped: a length of 0 must count as finished at the very moment it starts.
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
