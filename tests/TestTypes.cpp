/*
 * Registers the tests' component classes with the engine, four of them through forward
 * declarations so that their definitions can stay elsewhere.
 */
#include "tests/TestTypes.h"

#include "engine/core/Reflection.h"
#include "tests/engine/Probe.h"

namespace rendertest {
class OverlayRootProbe;
}
class TestCountButton;
class TestShopPopup;
class TestVaultPopup;

void RegisterTestTypes() {
  engine::RegisterClass<probe::Probe>();
  engine::RegisterClass<rendertest::OverlayRootProbe>();
  engine::RegisterClass<TestCountButton>();
  engine::RegisterClass<TestShopPopup>();
  engine::RegisterClass<TestVaultPopup>();
}
