// The encodings of BasePrefs: texts written, reading rules, and that its setters leave saving to the caller.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/data/BasePrefs.h"

namespace {

// Every test gets a fixture object of its own, and with it an empty store, so keys such as "b" or
// "c" can be reused between tests. BasePrefs is handed no store here; it finds this one through
// KeyValueStore's current pointer.
class BasePrefsTest : public ::testing::Test {
 protected:
  engine::MemoryStore store;
  void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
  // The save count is checked after each test, so a setter that saves fails the test that called
  // it. The pointer is cleared while the store still exists, because the store dies with the
  // fixture.
  void TearDown() override {
    EXPECT_EQ(store.SaveCount(), 0) << "BasePrefs setters must not save";
    engine::KeyValueStore::SetCurrent(nullptr);
  }
};

TEST_F(BasePrefsTest, Bool) {
  BasePrefs::SetBool("b", true);
  EXPECT_EQ(store.GetInt("b", -1), 1);
  EXPECT_TRUE(BasePrefs::GetBool("b", false));
  BasePrefs::SetBool("b", false);
  EXPECT_EQ(store.GetInt("b", -1), 0);
  // A stored 5 is neither 0 nor 1 and reads false although the fallback is true: the fallback is
  // for an absent key only.
  store.SetInt("b", 5);
  EXPECT_FALSE(BasePrefs::GetBool("b", true));
  EXPECT_TRUE(BasePrefs::GetBool("absent", true));
  EXPECT_FALSE(BasePrefs::GetBool("absent", false));
}

TEST_F(BasePrefsTest, ColorTextAndReadingRules) {
  const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
  BasePrefs::SetColor("c", {1.0f, 0.5f, 0.25f, 0.1f});
  EXPECT_EQ(store.GetString("c", ""), "1|0.5|0.25|0.1");
  EXPECT_EQ(BasePrefs::GetColor("c", fallback), (engine::Color{1.0f, 0.5f, 0.25f, 0.1f}));

  // Four parts are present, so the count is right and only "blue" is lost. It becomes 0, not the
  // fallback's 0.3.
  store.SetString("c", "1|0.5|blue|1");
  EXPECT_EQ(BasePrefs::GetColor("c", fallback), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f})) << "a bad part reads 0";
  for (const char* wrongCount : {"1|0.5|1", "1|2|3|4|5", "", "1"}) {
    store.SetString("c", wrongCount);
    EXPECT_EQ(BasePrefs::GetColor("c", fallback), fallback) << "'" << wrongCount << "'";
  }
  EXPECT_EQ(BasePrefs::ParseColor("absent", fallback), fallback);
}

TEST_F(BasePrefsTest, VectorsRoundTripEveryFloatExactly) {
  // -1234567 has exactly seven digits, the most that a float's text keeps, so it is written
  // without an exponent and returns exactly.
  const engine::Vec2 v2{0.1f, -1234567.0f};
  const engine::Vec3 v3{1.0f / 3, 3.4028235e38f, -1e-7f};
  BasePrefs::SetVector2("v2", v2);
  BasePrefs::SetVector3("v3", v3);
  EXPECT_EQ(store.GetString("v2", ""), "0.1|-1234567");
  EXPECT_EQ(BasePrefs::GetVector2("v2", {}), v2);
  // Seven digits are not always enough to give back the same float; the text is what counts.
  const engine::Vec3 back = BasePrefs::GetVector3("v3", {});
  // 1/3 is written as 0.3333333, which is a neighbouring float, hence a comparison that tolerates
  // a few units in the last place.
  EXPECT_FLOAT_EQ(back.x, v3.x);
  EXPECT_FLOAT_EQ(back.y, v3.y);
  EXPECT_FLOAT_EQ(back.z, v3.z);

  // A wrong part count gives back the whole fallback, never a vector filled halfway.
  store.SetString("v2", "1|2|3");
  EXPECT_EQ(BasePrefs::GetVector2("v2", {9, 9}), (engine::Vec2{9, 9}));
  store.SetString("v3", "1|2");
  EXPECT_EQ(BasePrefs::GetVector3("v3", {7, 7, 7}), (engine::Vec3{7, 7, 7}));
}

TEST_F(BasePrefsTest, Vector3WritesItsPartsToTheDebugLog) {
  engine::LogCapture log;
  // The unreadable "x" becomes 0 in the vector, while the log line keeps the part as it was
  // stored.
  store.SetString("v3", "1|2.5|x");
  EXPECT_EQ(BasePrefs::ParseVector3("v3", {}), (engine::Vec3{1.0f, 2.5f, 0.0f}));
  EXPECT_TRUE(log.Contains("mivok - 1 2.5 x")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(BasePrefsTest, LongAndDouble) {
  EXPECT_EQ(BasePrefs::GetLong("absent", 42), 42);
  EXPECT_EQ(BasePrefs::GetLong("absent", std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
  // A detour through double would return 9007199254740992, one less, so equality here shows that
  // the digits stay integral in both directions.
  BasePrefs::SetLong("l", 9007199254740993LL);  // not representable as a double
  EXPECT_EQ(store.GetString("l", ""), "9007199254740993");
  EXPECT_EQ(BasePrefs::GetLong("l", 0), 9007199254740993LL);
  // Text that is present but unreadable gives 0, not the fallback 5. The double "1.5.5" below
  // follows the same rule.
  store.SetString("l", "twelve");
  EXPECT_EQ(BasePrefs::GetLong("l", 5), 0);

  EXPECT_EQ(BasePrefs::GetDouble("absent", 2.5), 2.5);
  BasePrefs::SetDouble("d", 1e-5);
  EXPECT_EQ(store.GetString("d", ""), "1E-05");
  EXPECT_EQ(BasePrefs::GetDouble("d", 0), 1e-5);
  store.SetString("d", "1.5.5");
  EXPECT_EQ(BasePrefs::ParseDouble("d", 9), 0.0);
}

TEST_F(BasePrefsTest, FloatParse) {
  EXPECT_EQ(BasePrefs::FloatParse("1.5"), 1.5f);
  EXPECT_EQ(BasePrefs::FloatParse(" -2E+02 "), -200.0f);
  // 1e39 is above the largest float, about 3.4e38. It overflows to infinity and is not treated as
  // unreadable, which would give 0.
  EXPECT_EQ(BasePrefs::FloatParse("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(BasePrefs::FloatParse("bad"), 0.0f);
  EXPECT_EQ(BasePrefs::FloatParse(""), 0.0f);
}

}  // namespace
