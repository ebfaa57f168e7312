// The engine's entry-point checks: a caller's mistake is reported with the file, the line and what was
// expected; a checked build aborts there, any other build logs it and the call does nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

using engine::Scene;
using engine::SceneObject;

namespace {

// One caller's mistake as data: make commits it, and CheckTest compares the report with expected.
// In a checked build expected becomes part of a regular expression, so keep it free of special
// characters.
struct Misuse {
  const char* name;
  const char* expected;  // a fragment of the report
  // Makes the mistake; returns whether the call was refused with its safe value (nothing changed).
  std::function<bool(Scene& scene, Scene& other)> make;
};

const Misuse kMisuses[] = {
    {"destroy an object of another scene", "an object of this scene",
     [](Scene& scene, Scene& other) {
       SceneObject* foreign = other.CreateObject("Foreign");
       scene.Destroy(foreign);
       return other.Find("Foreign", true) == foreign;
     }},
    {"create below a parent of another scene", "a parent of this scene",
     [](Scene& scene, Scene& other) { return scene.CreateObject("Child", other.CreateObject("Parent")) == nullptr; }},
    {"make an object its own descendant's child", "neither the object itself nor one of its descendants",
     [](Scene& scene, Scene&) {
       SceneObject* parent = scene.CreateObject("Parent");
       SceneObject* child = scene.CreateObject("Child", parent);
       // Accepting this would close a loop in the tree, so both links are checked: parent stays a
       // root and child stays below it.
       parent->SetParent(child);
       return parent->Parent() == nullptr && child->Parent() == parent;
     }},
    {"join objects of two scenes", "a parent of the same scene",
     [](Scene& scene, Scene& other) {
       SceneObject* object = scene.CreateObject("Object");
       object->SetParent(other.CreateObject("Parent"));
       return object->Parent() == nullptr;
     }},
    {"copy a list with a hole", "an object to copy in every place of the list",
     [](Scene& scene, Scene&) {
       SceneObject* original = scene.CreateObject("Original");
       // Counted after the original exists, so a copy made before the null was noticed would raise
       // the number and fail the row.
       const size_t before = scene.RootCount();
       return scene.InstantiateRoots({original, nullptr}).empty() && scene.RootCount() == before;
     }},
    {"tween no object", "a target object for the tween",
     [](Scene& scene, Scene&) {
       return scene.System<engine::Tweens>().MoveTo(nullptr, {1, 0, 0}, 0.5).Handle().IsNull();
     }},
    {"add a started tween to a sequence", "a fresh tween",
     [](Scene& scene, Scene&) {
       engine::Tweens& tweens = scene.System<engine::Tweens>();
       const engine::TweenHandle running = tweens.ScaleTo(scene.CreateObject("Target"), {2, 2, 2}, 1.0);
       // Runs 0.1 of the tween's 1.0 seconds, which makes it started but not finished, the state
       // in which Append must refuse it.
       scene.Step(0.1);
       engine::TweenSequence sequence = tweens.CreateSequence();
       sequence.Append(running);
       tweens.Kill(sequence);  // takes its children with it: the refused tween is none of them
       return tweens.IsAlive(running);
     }},
};

class CheckTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(CheckTest, ReportsWhatWasExpectedAndRefusesTheCall) {
  const Misuse& misuse = GetParam();
  Scene scene;
  // A second scene supplies the foreign objects; rows that need only one scene ignore it.
  Scene other;
#if defined(SNACK_CHECKED)
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The mistake runs in a child process, which must die with the report on stderr; the value make
  // returns does not matter here.
  EXPECT_DEATH(misuse.make(scene, other), std::string("engine check failed: .*: expected .*") + misuse.expected);
#else
  // Must exist before the call so that it catches the report.
  engine::LogCapture log;
  EXPECT_TRUE(misuse.make(scene, other)) << misuse.name;
  // Exactly one line: the check reports once and nothing further down complains as well. The
  // ASSERT also guards the indexing below.
  ASSERT_EQ(log.Lines().size(), 1u) << misuse.name;
  EXPECT_NE(log.Lines()[0].find(": expected "), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(misuse.expected), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(".cpp:"), std::string::npos)
      << "the report names the file and line: " << log.Lines()[0];
#endif
}

INSTANTIATE_TEST_SUITE_P(Misuses, CheckTest, ::testing::ValuesIn(kMisuses),
                         [](const ::testing::TestParamInfo<Misuse>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so "tween
                           // no object" becomes tween_no_object.
                           for (const char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
                           return name;
                         });

}  // namespace
