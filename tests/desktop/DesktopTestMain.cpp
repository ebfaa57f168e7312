// The desktop host tests' main: every class that content names is registered before any test runs, as
// the host does before it loads content.
#include <gtest/gtest.h>

#include "game/app/GameTypes.h"

int main(int argc, char** argv) {
  RegisterGameTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
