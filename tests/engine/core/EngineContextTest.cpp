// Every test starts on a fresh engine: what one test sets or leaves behind (a frozen clock, a seeded
// generator, a finger still down, a store or assets it installed) is gone in the next.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSingleton.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace {

class LeftBehind : public engine::Asset {
 public:
  using engine::Asset::Asset;
};

// The pair runs in this order unless shuffled; shuffled, the second sees a fresh engine anyway.
TEST(EngineContextIsolation, AFirstTestChangesEveryService) {
  engine::Clock::Set(5.0);
  engine::Random::Seed(9);
  engine::Screen::Set(10, 20);
  engine::Screen::SetSafeArea({1, 2, 3, 4});
  engine::Input::TouchDown(7, {1, 1});
  engine::Application::SetFocus(false);
  engine::Application::SetIdentity("Other", "0", "com.example.other");
  engine::Application::GetPlatform().SetMetadata("left", "behind");
  static engine::MemoryStore store;  // outlives the test, so a leak would be read, not crash
  engine::KeyValueStore::SetCurrent(&store);
  auto asset = std::make_unique<LeftBehind>();
  asset->SetName("LeftBehind");
  engine::AssetDatabase::Current().Add(std::move(asset));
}

TEST(EngineContextIsolation, BTheNextTestSeesAFreshEngine) {
  EXPECT_FALSE(engine::Clock::IsFixed());
  const uint64_t first = engine::Random::Next();
  engine::Random::Seed(9);
  EXPECT_NE(first, engine::Random::Next()) << "the generator still had the other test's seed";
  EXPECT_EQ(engine::Screen::Width(), 1080);
  EXPECT_EQ(engine::Screen::Height(), 1920);
  EXPECT_EQ(engine::Screen::SafeArea().width, 1080.0f);
  EXPECT_EQ(engine::Input::TouchCount(), 0);
  EXPECT_FALSE(engine::Input::PointerDown());
  EXPECT_TRUE(engine::Application::HasFocus());
  EXPECT_EQ(engine::Application::DisplayName(), "Snack Town");
  EXPECT_EQ(engine::Application::GetPlatform().GetMetadata("left"), "");
  EXPECT_FALSE(engine::KeyValueStore::HasCurrent());
  EXPECT_EQ(engine::AssetDatabase::Current().Find<LeftBehind>("LeftBehind"), nullptr);
}

// A scene's manager, as the game's singletons are.
class Manager : public engine::Component {
 public:
  static engine::SceneSingleton<Manager> instance;
};
engine::SceneSingleton<Manager> Manager::instance;

TEST(SceneSingletonTest, TheSlotIsTheScenesAndEndsWithIt) {
  auto first = std::make_unique<engine::Scene>();
  Manager* old = first->CreateObject("Manager")->AddComponent<Manager>();
  Manager::instance = old;
  EXPECT_EQ(Manager::instance.Get(), old);
  first.reset();

  engine::Scene second;
  EXPECT_EQ(Manager::instance.Get(), nullptr);
  // The new scene's first component may take the old one's handle slot: it is still not the singleton.
  Manager* fresh = second.CreateObject("Manager")->AddComponent<Manager>();
  EXPECT_EQ(Manager::instance.Get(), nullptr);
  Manager::instance = fresh;
  EXPECT_EQ(Manager::instance.Get(), fresh);
}

TEST(SceneSingletonTest, AHandleFromAnEndedContextNamesNothingInTheNext) {
  auto context = std::make_unique<engine::ScopedEngineContext>();
  auto scene = std::make_unique<engine::Scene>();
  const engine::Ref<Manager> stale(scene->CreateObject("Manager")->AddComponent<Manager>());
  Manager::instance = stale.Get();
  scene.reset();
  context.reset();

  engine::Scene next;  // in the test's own context
  Manager* live = next.CreateObject("Manager")->AddComponent<Manager>();
  EXPECT_EQ(Manager::instance.Get(), nullptr);
  // Why a singleton is never a static handle: the old id names the new context's first component.
  EXPECT_EQ(stale.Get(), live);
}

// Handles read the tables of whichever context is current, through a shortcut the context keeps up to
// date: a context made current, ended, or none at all (the process default) must each be seen.
TEST(EngineContextHandles, HandlesReadTheTablesOfTheCurrentContext) {
  engine::EngineContext& own = engine::EngineContext::Current();
  auto scene = std::make_unique<engine::Scene>();
  engine::SceneObject* mine = scene->CreateObject("Mine");
  const engine::ObjectRef ref = mine;
  const engine::Ref<Manager> component(mine->AddComponent<Manager>());
  {
    engine::ScopedEngineContext other;
    EXPECT_EQ(&engine::ObjectTable(), &other.Get().Objects());
    EXPECT_EQ(&engine::ComponentTable(), &other.Get().Components());
    EXPECT_EQ(ref.Get(), nullptr);  // its id names nothing there
    engine::Scene there;
    there.CreateObject("There")->AddComponent<Manager>();
  }
  // The other context and its tables are gone: back on this one's.
  EXPECT_EQ(&engine::ObjectTable(), &own.Objects());
  EXPECT_EQ(ref.Get(), mine);
  EXPECT_EQ(component.Get(), mine->GetComponent<Manager>());

  engine::EngineContext::SetCurrent(nullptr);  // the process default serves
  EXPECT_NE(&engine::ObjectTable(), &own.Objects());
  EXPECT_EQ(&engine::ComponentTable(), &engine::EngineContext::Current().Components());
  engine::EngineContext::SetCurrent(&own);
  EXPECT_EQ(ref.Get(), mine);
  EXPECT_EQ(&engine::ComponentTable(), &own.Components());
  scene.reset();
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
