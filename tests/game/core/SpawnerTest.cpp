// The pool base: templates matched by name, reuse oldest first, recall of the holder's active children.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/base/Spawner.h"
#include "game/core/DishSpawner.h"
#include "tests/game/GameTestWorld.h"

namespace {

// A pool object as the content builds it: "Templates" with two templates, "Holder", and a pool
// component added last (so its OnCreated finds both).
class SpawnerTest : public ::testing::Test {
 protected:
  // Plate is created before Bowl, and that order matters: a Spawn without a name copies the first
  // template, so the cases below expect plates from it. Each call builds its own root, so two
  // calls in one test give two separate pools.
  template <class T = Spawner>
  T* MakePool(const char* name = "Pool") {
    engine::SceneObject* root = w.Scene().CreateObject(name);
    engine::SceneObject* list = w.Scene().CreateObject("Templates", root);
    w.Scene().CreateObject("Plate", list);
    w.Scene().CreateObject("Bowl", list);
    w.Scene().CreateObject("Holder", root);
    return root->AddComponent<T>();
  }
  GameTestWorld w;
};

TEST_F(SpawnerTest, LoadsTemplatesAndHolderByNameAndHidesTheTemplates) {
  Spawner* pool = MakePool();
  ASSERT_EQ(pool->Templates().size(), 2u);
  EXPECT_EQ(pool->Templates()[0]->Name(), "Plate");
  EXPECT_EQ(pool->Templates()[1]->Name(), "Bowl");
  // Hiding a template does not stop it from being copied; it only keeps the original itself out of
  // play.
  EXPECT_FALSE(pool->Templates()[0]->ActiveSelf());
  ASSERT_NE(pool->Holder(), nullptr);
  EXPECT_EQ(pool->Holder()->Name(), "Holder");
}

TEST_F(SpawnerTest, SpawnPlacesAnInactiveCopyNamedLikeItsTemplateUnderTheHolder) {
  Spawner* pool = MakePool();
  engine::SceneObject* obj = pool->Spawn(engine::Vec3{1, 2, 0}, 90.0f);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->Name(), "Plate");
  // The copy is handed out switched off, so the caller can finish setting it up and must activate
  // it itself.
  EXPECT_FALSE(obj->ActiveSelf());
  EXPECT_EQ(obj->Parent(), pool->Holder());
  EXPECT_EQ(obj->Position(), (engine::Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(obj->Rotation(), 90.0f);
  // The count rises at Spawn, not at activation: this copy is still inactive and already counts as
  // one.
  EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(SpawnerTest, FirstTemplateByDefaultOtherByName) {
  Spawner* pool = MakePool();
  EXPECT_EQ(pool->Spawn(engine::Vec3{})->Name(), "Plate");
  EXPECT_EQ(pool->Spawn("Bowl", engine::Vec3{}, 0.0f)->Name(), "Bowl");
  // An unknown name gives null instead of falling back to the first template, and it is not
  // counted: three calls, two copies, so the count below is 2.
  EXPECT_EQ(pool->Spawn("Cup", engine::Vec3{}, 0.0f), nullptr);
  EXPECT_EQ(pool->SpawnedCount(), 2);
}

TEST_F(SpawnerTest, GivenBackObjectIsReusedByNameOldestFirst) {
  Spawner* pool = MakePool();
  engine::SceneObject* a = pool->Spawn(engine::Vec3{});
  engine::SceneObject* b = pool->Spawn(engine::Vec3{});
  engine::SceneObject* bowl = pool->Spawn("Bowl", engine::Vec3{}, 0.0f);
  // Only this plate is switched on. The other two are given back while still inactive, so Despawn
  // has to accept objects that were never activated.
  a->SetActive(true);
  // After the three calls the queue reads bowl, b, a. A request for a plate passes over the bowl
  // at the front, takes b and then a, and leaves the bowl queued for its own name.
  pool->Despawn(bowl);
  pool->Despawn(b);
  pool->Despawn(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(pool->SpawnedCount(), 0);
  // b went back before a: the oldest matching entry wins, and the bowl is not a plate.
  EXPECT_EQ(pool->Spawn(engine::Vec3{}), b);
  EXPECT_EQ(pool->Spawn(engine::Vec3{}), a);
  EXPECT_EQ(pool->Spawn("Bowl", engine::Vec3{}, 0.0f), bowl);
  EXPECT_EQ(pool->Holder()->ChildCount(), 3u);  // nothing new was made
}

TEST_F(SpawnerTest, GivingBackTwiceHasNoFurtherEffect) {
  Spawner* pool = MakePool();
  engine::SceneObject* a = pool->Spawn(engine::Vec3{});
  pool->Despawn(a);
  // If the repeat counted, SpawnedCount would drop to -1 and the queue would hold the same object
  // twice, so two later spawns would share it.
  pool->Despawn(a);
  EXPECT_EQ(pool->SpawnedCount(), 0);
  EXPECT_EQ(pool->PoolObjs().size(), 1u);
}

TEST_F(SpawnerTest, DestroyedEntriesAreSkippedWhenReusing) {
  Spawner* pool = MakePool();
  engine::SceneObject* a = pool->Spawn(engine::Vec3{});
  engine::SceneObject* b = pool->Spawn(engine::Vec3{});
  pool->Despawn(a);
  pool->Despawn(b);
  // The object is destroyed while its entry is still at the front of the queue. The next Spawn
  // must pass it and return b, and the empty queue afterwards shows that the dead entry was
  // dropped too.
  w.Scene().Destroy(a);
  EXPECT_EQ(pool->Spawn(engine::Vec3{}), b);
  EXPECT_TRUE(pool->PoolObjs().empty());
}

TEST_F(SpawnerTest, DeSpawnAllRecallsActiveHolderChildrenButNotADishMovedOntoACounter) {
  DishSpawner* pool = MakePool<DishSpawner>("Dishes");
  engine::SceneObject* counter = w.Scene().CreateObject("Counter");
  engine::SceneObject* carried = pool->Spawn(engine::Vec3{});
  engine::SceneObject* onCounter = pool->Spawn(engine::Vec3{});
  engine::SceneObject* waiting = pool->Spawn(engine::Vec3{});
  carried->SetActive(true);
  onCounter->SetActive(true);
  // The recall goes through the holder's children, so moving the dish to another parent is what
  // takes it out of reach, even though it is active and came from this pool.
  onCounter->SetParent(counter);
  pool->DeSpawnAll();
  EXPECT_FALSE(carried->ActiveSelf());
  EXPECT_TRUE(onCounter->ActiveSelf());
  EXPECT_EQ(onCounter->Parent(), counter);
  // The inactive one was never handed back, so it is not queued for reuse either.
  EXPECT_EQ(pool->PoolObjs().size(), 1u);
  EXPECT_FALSE(waiting->ActiveSelf());
}

TEST_F(SpawnerTest, DishPoolPutsAGivenBackDishUnderItsHolderAgain) {
  DishSpawner* pool = MakePool<DishSpawner>("Dishes");
  engine::SceneObject* hand = w.Scene().CreateObject("Hand");
  engine::SceneObject* dish = pool->Spawn(engine::Vec3{});
  dish->SetParent(hand);
  dish->SetActive(true);
  // Without the move back to the holder, the dish would stay attached to the hand, and a later
  // DeSpawnAll would no longer find it after reuse.
  pool->Despawn(dish);
  EXPECT_EQ(dish->Parent(), pool->Holder());
}

TEST_F(SpawnerTest, ThePoolWithoutTemplatesHandsOutNothing) {
  engine::SceneObject* root = w.Scene().CreateObject("Empty");
  Spawner* pool = root->AddComponent<Spawner>();
  // With no template list there is nothing to copy or pick from, so both calls must return null
  // rather than index an empty list.
  EXPECT_EQ(pool->Spawn(engine::Vec3{}), nullptr);
  EXPECT_EQ(pool->RandomTemplate(), nullptr);
  pool->DeSpawnAll();  // no holder: nothing to do
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(SpawnerTest, FirstPoolOfAClassBecomesItsInstance) {
  DishSpawner* first = MakePool<DishSpawner>("First");
  // The second pool is of the same class and is created later, yet it must not replace the
  // instance already registered.
  MakePool<DishSpawner>("Second");
  EXPECT_EQ(DishSpawner::Instance(), first);
}

}  // namespace
