// The manifest metadata file: flat entries into the platform's metadata, clear errors for broken
// files, nothing stored from a broken file, and values never logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/ManifestMetadata.h"

namespace fs = std::filesystem;

namespace {

// Each test writes its own JSON file, loads it into a Platform and reads the entries back. The
// file carries the test's name, so tests running side by side do not overwrite each other's.
class ManifestMetadataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = fs::temp_directory_path() /
           (std::string("snack-manifest-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  }
  // Removing a file that does not exist is no error, which the test without a file relies on.
  void TearDown() override { fs::remove(file); }
  // The temporary stream closes at the end of the statement, so the text is on disk before Load()
  // reads it. Opening truncates, so repeated calls replace the file.
  void Write(const std::string& text) { std::ofstream(file) << text; }
  fs::path file;
  engine::Platform platform;
  std::string error;
};

TEST_F(ManifestMetadataTest, ReadsStringsBooleansAndNumbersAndSkipsComments) {
  // Has to exist before Load(), so that the lines logged while loading are captured.
  engine::LogCapture log;
  Write(R"({"_comment": "ours", "ad_sdk_key": "k-123", "attribution_production": true, "off": false,
            "test_ads_fill_rate": 0.5, "attribution_app_token": "hush"})");
  ASSERT_TRUE(engine::ManifestMetadata::Load(file, platform, &error)) << error;
  EXPECT_EQ(platform.GetMetadata("ad_sdk_key"), "k-123");
  EXPECT_TRUE(platform.GetMetadataBoolean("attribution_production"));
  EXPECT_FALSE(platform.GetMetadataBoolean("off"));
  EXPECT_EQ(platform.GetMetadata("test_ads_fill_rate"), "0.5");
  EXPECT_EQ(platform.GetMetadata("_comment"), "");
  EXPECT_EQ(platform.GetMetadata("absent"), "");
  EXPECT_FALSE(platform.GetMetadataBoolean("absent"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hush"), std::string::npos) << line;
}

TEST_F(ManifestMetadataTest, AnAbsentFileIsNoError) {
  EXPECT_TRUE(engine::ManifestMetadata::Load(file, platform, &error));
  EXPECT_EQ(platform.GetMetadata("ad_sdk_key"), "");
}

TEST_F(ManifestMetadataTest, BrokenFilesNameTheFileTheEntryAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case c : {Case{"{not json", ": is not valid JSON"}, Case{"[1, 2]", ": /: expected an object"},
                       Case{R"({"a": "x", "ad_unit_rewarded": ["x"]})",
                            ": /ad_unit_rewarded: expected a string, a boolean or a number"},
                       Case{R"({"a": "x", "b": null})", ": /b: expected a string"}}) {
    Write(c.text);
    // A fresh Platform for each case, so that "a" cannot come from an earlier one. In the last two
    // cases "a" is valid and precedes the bad entry, so storing entries while checking them would
    // show up.
    engine::Platform p;
    error.clear();
    EXPECT_FALSE(engine::ManifestMetadata::Load(file, p, &error)) << c.text;
    EXPECT_NE(error.find(file.string() + c.message), std::string::npos) << error;
    EXPECT_EQ(p.GetMetadata("a"), "") << "nothing is stored from a broken file";
  }
}

}  // namespace
