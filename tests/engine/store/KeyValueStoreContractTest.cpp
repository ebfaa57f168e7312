// The get/set rules every key-value store follows, run against the test double and the real store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

namespace {

struct MemoryMaker {
  std::unique_ptr<engine::KeyValueStore> Make() { return std::make_unique<engine::MemoryStore>(); }
};
// Keeps the folder as a member, so it lasts as long as the maker and not just for the call to
// Make.
struct SqliteMaker {
  store_test::TempDir dir;
  std::unique_ptr<engine::KeyValueStore> Make() { return std::make_unique<engine::SqliteStore>(dir / "save.db"); }
};

template <class Maker>
class KeyValueStoreContract : public ::testing::Test {
 protected:
  // Must stay declared before store: it is then built first, as store's initialiser calls it, and
  // destroyed last, so the SQLite file is closed before its folder goes.
  Maker maker;
  std::unique_ptr<engine::KeyValueStore> store = maker.Make();
};

using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
// Runs each test below once per maker, so a rule added here binds both stores.
TYPED_TEST_SUITE(KeyValueStoreContract, Makers);

TYPED_TEST(KeyValueStoreContract, AbsentKeysReadTheirDefaults) {
  // The this-> is required because the base class depends on the type parameter, and plain lookup
  // would not find the member.
  auto& s = *this->store;
  EXPECT_EQ(s.GetInt("missing", -7), -7);
  EXPECT_EQ(s.GetFloat("missing", 1.25f), 1.25f);
  EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(s.HasKey("missing"));
}

TYPED_TEST(KeyValueStoreContract, KindsLiveSideBySideAndAKeyHasOneKindAtATime) {
  auto& s = *this->store;
  s.SetInt("i", 42);
  s.SetFloat("f", 0.5f);
  s.SetString("s", "text");
  EXPECT_EQ(s.GetInt("i", 0), 42);
  EXPECT_EQ(s.GetFloat("f", 0), 0.5f);
  EXPECT_EQ(s.GetString("s", ""), "text");

  // Reading a key as another kind gives the default; writing another kind replaces the entry.
  EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
  // There is no conversion between kinds: the stored 42 does not come back as text.
  EXPECT_EQ(s.GetString("i", "none"), "none");
  s.SetString("i", "now a string");
  // The string took the place of the integer under the same key, so the old 42 must not show
  // through.
  EXPECT_EQ(s.GetInt("i", -1), -1);
  EXPECT_EQ(s.GetString("i", ""), "now a string");
  s.SetInt("s", 3);
  EXPECT_EQ(s.GetString("s", "gone"), "gone");
  EXPECT_EQ(s.GetInt("s", 0), 3);
}

TYPED_TEST(KeyValueStoreContract, DeleteKeyAndDeleteAll) {
  auto& s = *this->store;
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.DeleteKey("a");
  // Deleting an absent key has to be harmless.
  s.DeleteKey("never there");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 9), 9);
  EXPECT_TRUE(s.HasKey("b"));
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  s.SetInt("c", 3);  // usable after DeleteAll
  EXPECT_EQ(s.GetInt("c", 0), 3);
}

TYPED_TEST(KeyValueStoreContract, ExtremeValuesAreKeptExactly) {
  auto& s = *this->store;
  s.SetInt("min", std::numeric_limits<int32_t>::min());
  s.SetInt("max", std::numeric_limits<int32_t>::max());
  // The smallest positive float turns into zero if it is rounded or flushed anywhere on the way.
  s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  s.SetFloat("inf", -std::numeric_limits<float>::infinity());
  // The length is given because the embedded zero byte would otherwise end the string after one
  // character. The 0xff byte is not valid UTF-8, so keys and values must be handled as plain
  // bytes.
  const std::string binary("a\0b\xff\xe2\x88\x9e", 7);
  s.SetString(binary, binary);
  s.SetString("", "empty key");
  // The reads follow a save, so saving must not change what the getters return.
  s.Save();
  EXPECT_EQ(s.GetInt("min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.GetInt("max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(s.GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
  // NaN compares unequal to itself, so an equality check would fail even on a correct value.
  EXPECT_TRUE(std::isnan(s.GetFloat("nan", 0)));
  EXPECT_EQ(s.GetFloat("inf", 0), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(s.GetString(binary, ""), binary);
  EXPECT_EQ(s.GetString("", ""), "empty key");
}

}  // namespace
