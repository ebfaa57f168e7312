// The desktop host tests' main: every class that content names is registered before any test runs, as
// the host does before it loads content; each test then runs on a fresh engine context
// (tests/FreshEngineContext.h).
#include <gtest/gtest.h>

#include "game/app/GameTypes.h"
#include "tests/FreshEngineContext.h"

int main(int argc, char** argv) {
  RegisterGameTypes();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineContext);
  return RUN_ALL_TESTS();
}
