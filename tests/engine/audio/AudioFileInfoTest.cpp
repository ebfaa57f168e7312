// Playing time and format from sound file headers; clear messages for files the game cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using audiotest::OggPage;
using audiotest::Put32;
using audiotest::VorbisIdentification;
using audiotest::Wav;
using engine::AudioFileInfo;

// The first argument of Wav counts frames, not single samples: 11025 frames at 22050 Hz last 0.5 s
// in stereo too. A reader that forgot to divide by the channels would report 1.0 s there.
TEST(AudioFileInfoTest, WavLengthComesFromTheDataChunkAndTheFormat) {
  std::string oddChunk = "LIST";  // an odd-sized chunk before the data is padded to an even size
  // The size field holds 3, without the padding byte. The reader has to step over 4 bytes, or it
  // would look for the next chunk id one byte too early and miss the data chunk.
  Put32(oddChunk, 3);
  oddChunk += "abc";
  oddChunk.push_back('\0');
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
    int rate, channels;
  };
  const std::vector<Case> cases = {
      {"one second mono", Wav(44100), 1.0, 44100, 1},
      {"half a second stereo", Wav(11025, 22050, 2), 0.5, 22050, 2},
      {"chunk before the data", Wav(4410, 44100, 1, oddChunk), 0.1, 44100, 1},
      {"empty", Wav(0), 0.0, 44100, 1},
  };
  for (const Case& c : cases) {
    AudioFileInfo info;
    std::string error;
    ASSERT_TRUE(AudioFileInfo::ReadWav(c.bytes, info, error)) << c.what << ": " << error;
    EXPECT_DOUBLE_EQ(info.seconds, c.seconds) << c.what;
    EXPECT_EQ(info.sampleRate, c.rate) << c.what;
    EXPECT_EQ(info.channels, c.channels) << c.what;
  }
}

TEST(AudioFileInfoTest, StreamedWavWithAnOversizedDataChunkRunsToTheEndOfTheFile) {
  std::string bytes = Wav(22050);
  // The 32-bit size directly follows the four letters of the chunk id.
  const size_t sizeAt = bytes.find("data") + 4;
  // Four FF bytes read as 4294967295, far more than the file holds. The length must then come from
  // the bytes really present: 22050 frames at 44100 Hz are 0.5 s.
  for (int i = 0; i < 4; ++i) bytes[sizeAt + static_cast<size_t>(i)] = '\xFF';
  AudioFileInfo info;
  std::string error;
  ASSERT_TRUE(AudioFileInfo::ReadWav(bytes, info, error)) << error;
  EXPECT_DOUBLE_EQ(info.seconds, 0.5);
}

TEST(AudioFileInfoTest, UnusableWavFilesAreRefusedWithThePlaceAndWhatWasExpected) {
  std::string noData = Wav(100);
  // Cutting exactly at the chunk id leaves the fmt chunk whole, so the missing data chunk is the
  // one thing left to report.
  noData.resize(noData.find("data"));
  std::string float64 = Wav(100);
  // The RIFF header takes 12 bytes and the fmt chunk's id and size 8 more, so byte 20 is the low
  // byte of the little-endian format tag.
  float64[20] = 7;  // format tag
  std::string dataFirst = "RIFF";
  // The RIFF size counts what follows it: WAVE, the data id and the data size, 4 bytes each, make
  // 12.
  Put32(dataFirst, 12);
  dataFirst += "WAVEdata";
  Put32(dataFirst, 0);
  struct Case {
    std::string bytes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"not a sound", "header: expected a RIFF/WAVE file"},
      {noData, "data chunk: expected one, found none"},
      {float64, "fmt chunk: format: expected PCM (1), IEEE float (3) or extensible, found 7"},
      {dataFirst, "data chunk: expected the fmt chunk before it"},
  };
  for (const Case& c : cases) {
    AudioFileInfo info;
    std::string error;
    EXPECT_FALSE(AudioFileInfo::ReadWav(c.bytes, info, error));
    // The whole text is compared, so rewording a message in the reader breaks this test.
    EXPECT_EQ(error, c.message);
  }
}

TEST(AudioFileInfoTest, OggLengthIsTheLastGranuleOverTheRate) {
  // The arguments of OggPage are the header flags, the granule position and the payload; 0x02
  // marks the first page and 0x04 the last. The granule of the last page counts, so 72000 / 48000
  // gives 1.5 s, while the middle page would give 1.0.
  const std::string bytes =
      OggPage(0x02, 0, VorbisIdentification(2, 48000)) + OggPage(0x00, 48000, "audio") + OggPage(0x04, 72000, "audio");
  AudioFileInfo info;
  std::string error;
  ASSERT_TRUE(AudioFileInfo::ReadOgg(bytes, info, error)) << error;
  EXPECT_DOUBLE_EQ(info.seconds, 1.5);
  EXPECT_EQ(info.sampleRate, 48000);
  EXPECT_EQ(info.channels, 2);

  EXPECT_FALSE(AudioFileInfo::ReadOgg(OggPage(0x02, 0, "\x01opus-ish stream.."), info, error));
  EXPECT_EQ(error, "first packet: expected a Vorbis identification header");
  // A valid identification header is not enough: this stream is a single page without the end
  // flag, so there is no final granule to take a length from.
  EXPECT_FALSE(AudioFileInfo::ReadOgg(OggPage(0x02, 0, VorbisIdentification(1, 44100)), info, error));
  EXPECT_EQ(error, "last page: expected an end-of-stream page");
}

class AudioContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder named after itself, with a content level inside it, because load
    // errors are expected to begin with that folder's name.
    root = std::filesystem::temp_directory_path() /
           ("snack-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "content" / "sounds");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps newline bytes inside the sound data from being translated on Windows. The
    // temporary stream closes with the statement, so the file is complete before loading.
    std::ofstream(root / "content" / "sounds" / name, std::ios::binary) << bytes;
  }
  std::filesystem::path root;
};

TEST_F(AudioContentTest, SoundFilesBecomeClipsNamedAfterTheFile) {
  Write("click.wav", Wav(4410));
  // The last granule is 44100 × 24, which at 44100 Hz makes 24 s.
  Write("theme.ogg", OggPage(0x02, 0, VorbisIdentification(1, 44100)) + OggPage(0x04, 44100 * 24, "x"));
  engine::AssetDatabase db;
  engine::ContentLoader loader(db);
  ASSERT_TRUE(loader.LoadAll(root / "content")) << loader.Error().ToString();
  auto* click = db.Find<engine::AudioClip>("click");
  ASSERT_NE(click, nullptr);
  EXPECT_DOUBLE_EQ(click->Length(), 0.1);
  // The clip refers to its file on disk, so this check needs the folder that TearDown removes.
  EXPECT_TRUE(std::filesystem::exists(click->Path()));
  ASSERT_NE(db.Find<engine::AudioClip>("theme"), nullptr);
  EXPECT_DOUBLE_EQ(db.Find<engine::AudioClip>("theme")->Length(), 24.0);
}

TEST_F(AudioContentTest, ABrokenSoundStopsLoadingWithTheFileAndThePlace) {
  std::string bytes = Wav(100);
  bytes.resize(bytes.find("data"));
  Write("open_chest.wav", bytes);
  engine::AssetDatabase db;
  engine::ContentLoader loader(db);
  EXPECT_FALSE(loader.LoadAll(root / "content"));
  // The loader puts the file path in front of the reader's own message, which is passed on
  // unchanged.
  EXPECT_EQ(loader.Error().ToString(), "content/sounds/open_chest.wav: data chunk: expected one, found none");
}

}  // namespace
