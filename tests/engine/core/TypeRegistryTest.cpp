// Finding registered classes by name and by type.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "engine/core/Reflection.h"

namespace {

struct LateRecord {};
struct NeverRegistered {};

// Lookups are answered from tables kept beside the list of classes; a class registered after a lookup
// missed it must be found from then on, and a miss stays a miss.
TEST(TypeRegistryTest, AClassRegisteredAfterALookupMissedIsFoundThen) {
  engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  // The registry is the process's (classes register from static initialisers) and keeps what this test
  // adds: a repeated run (--gtest_repeat) finds it registered and has nothing left to check.
  if (registry.Find("TypeRegistryTestLateRecord")) GTEST_SKIP() << "registered by an earlier run of this test";
  EXPECT_EQ(registry.Find(std::type_index(typeid(LateRecord))), nullptr);
  EXPECT_EQ(registry.Find("TypeRegistryTestLateRecord"), nullptr);

  auto info = std::make_unique<engine::TypeInfo>();
  info->name = "TypeRegistryTestLateRecord";
  info->type = typeid(LateRecord);
  const engine::TypeInfo& added = registry.Add(std::move(info));

  EXPECT_EQ(registry.Find(std::type_index(typeid(LateRecord))), &added);
  EXPECT_EQ(registry.Of<LateRecord>(), &added);
  EXPECT_EQ(registry.Find("TypeRegistryTestLateRecord"), &added);
  EXPECT_EQ(registry.Find(std::type_index(typeid(NeverRegistered))), nullptr);
  EXPECT_EQ(registry.Find(std::type_index(typeid(NeverRegistered))), nullptr);
}

}  // namespace
