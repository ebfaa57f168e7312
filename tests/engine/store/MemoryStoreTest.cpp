// The test double records saves so that tests can tell saved values from values only set.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

TEST(MemoryStore, RecordsEachSaveAndWhatItHeld) {
  engine::MemoryStore store;
  store.SetInt("a", 1);
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_TRUE(store.IsUnsaved("a"));
  store.Save();
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_FALSE(store.IsUnsaved("a"));
  store.SetInt("a", 2);
  EXPECT_TRUE(store.IsUnsaved("a"));
  EXPECT_EQ(std::get<int32_t>(store.Saved().at("a")), 1);
  store.DeleteKey("a");
  EXPECT_TRUE(store.IsUnsaved("a"));  // a deletion not yet saved counts too
}

TEST(KeyValueStoreCurrent, FallsBackToAMemoryStoreWithOneLoggedErrorUntilSet) {
  engine::KeyValueStore::SetCurrent(nullptr);
  engine::LogCapture log;
  EXPECT_FALSE(engine::KeyValueStore::HasCurrent());
  engine::KeyValueStore::Current().SetInt("x", 1);  // no crash, kept in memory
  EXPECT_EQ(engine::KeyValueStore::Current().GetInt("x", 0), 1);
  EXPECT_TRUE(log.Contains("no key-value store installed"));
  EXPECT_EQ(log.Lines().size(), 1u);

  engine::MemoryStore store;
  engine::KeyValueStore::SetCurrent(&store);
  EXPECT_TRUE(engine::KeyValueStore::HasCurrent());
  EXPECT_EQ(&engine::KeyValueStore::Current(), &store);
  engine::KeyValueStore::SetCurrent(nullptr);
}
