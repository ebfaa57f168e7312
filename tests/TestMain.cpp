// The unit tests' main: as the host does before it loads content, every class that content names is
// registered (the engine's and the game's lists, and the classes the tests define) before any test runs;
// each test then runs on a fresh engine context (tests/FreshEngineContext.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/GameTypes.h"
#include "tests/FreshEngineContext.h"
#include "tests/TestTypes.h"

int main(int argc, char** argv) {
  RegisterGameTypes();
  RegisterTestTypes();
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineContext);
  return RUN_ALL_TESTS();
}
