#pragma once
// The engine's checks at its entry points: what a caller must pass (a live object of this scene, a
// target for a tween, a fresh tween for a sequence...). A failed check is the caller's fault, reported
// with the file, the line, the function and what was expected:
// - in a checked build (the CMake option SNACK_CHECKED) the report goes to stderr and the program
//   aborts, so the test or run that met it fails at the fault;
// - otherwise the report is logged as an error and the check reads false, and the entry point returns
//   its safe value (nothing done, an empty result), as it says in its header.
// Use:  if (!ENGINE_EXPECT(target != nullptr, "a target object for the tween")) return {};
namespace engine::detail {
// Reports the failed check; returns false (a checked build never returns).
bool ExpectFailed(const char* file, int line, const char* function, const char* expected);
}  // namespace engine::detail

#define ENGINE_EXPECT(condition, expected) \
  (static_cast<bool>(condition) || ::engine::detail::ExpectFailed(__FILE__, __LINE__, __func__, (expected)))
