// Lifecycle order, handles, lookups and template copies of scene objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/content/Template.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "tests/engine/Probe.h"

using engine::ObjectRef;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using probe::Journal;
using probe::Probe;

namespace {

// Drives scene objects through creation, activation, stepping, copying and destruction, and checks
// the exact order in which their component hooks fire. Probes append "label:hook" entries to one
// shared Journal, which SetUp empties so that nothing carries over between tests. A test builds
// its tree, clears the Journal again, triggers one change and compares the whole list, so a
// missing, extra or reordered hook fails alike. Later tests install a Saboteur action that edits
// the tree from inside a hook, while the scene is still walking it.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  Probe* AddProbe(SceneObject* o, const std::string& label) {
    // The hooks of AddComponent run before the label could be set; record them under "?".
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
  }

  // The framework builds a new fixture for each test, so each starts with its own scene.
  Scene scene;
};

TEST_F(LifecycleTest, AddComponentRunsCreatedThenActivatedAndFirstUpdateBeforeFirstFrame) {
  SceneObject* o = scene.CreateObject("A");
  AddProbe(o, "a");
  // The label is still empty while AddComponent runs, so these entries begin with the colon.
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created", ":activated"}));
  Journal().clear();
  scene.Step(0.1);
  scene.Step(0.1);
  // Two steps give two frame entries but a single "first": the first update runs once per
  // component.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:first", "a:frame", "a:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsCreatedButNoActivationNorFramesUntilActivated) {
  SceneObject* o = scene.CreateObject("A");
  // Switched off before the probe is added, so the component arrives on an object that is already
  // inactive.
  o->SetActive(false);
  AddProbe(o, "a");
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created"}));
  Journal().clear();
  scene.Step(0.1);
  EXPECT_TRUE(Journal().empty());
  o->SetActive(true);
  scene.Step(0.1);
  // The first update was put off, not lost: it runs in the first step after activation, ahead of
  // that step's frame hook.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:activated", "a:first", "a:frame"}));
}

TEST_F(LifecycleTest, SetActiveWalksSubtreeInPreOrderAndOnlyChangedComponentsHear) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* child = scene.CreateObject("Child", root);
  SceneObject* grand = scene.CreateObject("Grand", child);
  SceneObject* off = scene.CreateObject("Off", root);
  AddProbe(root, "root");
  AddProbe(child, "child");
  AddProbe(grand, "grand");
  // Off is inactive by its own flag, so switching Root off and on never changes its effective
  // state and its probe must add no entry to either list.
  off->SetActive(false);
  AddProbe(off, "off");
  Journal().clear();

  root->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:deactivated", "child:deactivated", "grand:deactivated"}));
  EXPECT_FALSE(grand->ActiveInScene());
  // ActiveSelf is the object's own flag, while ActiveInScene also depends on the ancestors. Root's
  // switch leaves the flags below it alone, which is how switching Root back on can restore them.
  EXPECT_TRUE(grand->ActiveSelf());

  Journal().clear();
  root->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:activated", "child:activated", "grand:activated"}));
  EXPECT_FALSE(off->ActiveInScene());
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestroyAndDestroyDeactivatesFirst) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* child = scene.CreateObject("Child", root);
  Probe* p = AddProbe(child, "child");
  // One handle to the object destroyed directly, one to a descendant that goes with it and, below,
  // one to a component on that descendant: all three must empty.
  ObjectRef rootRef = root, childRef = child;
  Ref<Probe> probeRef = p;
  Journal().clear();

  scene.Destroy(root);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child:deactivated"}));
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(scene.RootCount(), 0u);
  scene.Step(0.1);  // nothing left to run, nothing dereferenced
  // A fresh object may reuse the slot; the old handle still reads empty.
  SceneObject* again = scene.CreateObject("Again");
  EXPECT_FALSE(childRef);
  // Even if both objects got the same slot, the old handle must not compare equal to one for the
  // new object.
  EXPECT_NE(ObjectRef(again), childRef);
}

TEST_F(LifecycleTest, ComponentsCreatedDuringFrameWaitForNextFrame) {
  struct Spawner : engine::Component {
    void OnFrame() override {
      // Without this guard the second step would add another probe, and its creation entries would
      // spoil the last check.
      if (!spawned) {
        spawned = true;
        auto* p = Object()->AddComponent<Probe>();
        p->label = "late";
      }
    }
    bool spawned = false;
  };
  SceneObject* o = scene.CreateObject("A");
  o->AddComponent<Spawner>();
  Journal().clear();
  scene.Step(0.1);
  // Creation and activation run at once inside AddComponent, even in the middle of a frame; only
  // the first update and the frame hook wait.
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created", ":activated"}));
  Journal().clear();
  scene.Step(0.1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"late:first", "late:frame"}));
}

// The frame loop walks only what runs, but a frame hook that switches others on or off is seen at once:
// a started component switched on later in the order runs in this frame, one earlier in the order waits
// for the next, one switched off does not run; a long-idle one starts when switched on between frames.
TEST_F(LifecycleTest, FrameHooksSeeActivationChangesMadeEarlierInTheSameFrame) {
  struct Switcher : engine::Component {
    std::function<void()> onFrame;
    void OnFrame() override {
      // The exchange empties the member before the action runs, so each action is done in one
      // frame only.
      if (onFrame) std::exchange(onFrame, nullptr)();
    }
  };
  // Creation order is the order of the frame hooks here: Early, Switcher, Late, Idle. Early has
  // therefore already had its turn when the switcher acts, and Late has not.
  SceneObject* early = scene.CreateObject("Early");
  AddProbe(early, "early");
  SceneObject* switcherObject = scene.CreateObject("Switcher");
  auto* switcher = switcherObject->AddComponent<Switcher>();
  SceneObject* late = scene.CreateObject("Late");
  AddProbe(late, "late");
  SceneObject* idle = scene.CreateObject("Idle");
  idle->SetActive(false);
  AddProbe(idle, "idle");
  for (int i = 0; i < 5; ++i) scene.Step(0.1);  // every list settled; "idle" never started

  // The rows build on each other: the second starts with both objects off, as the first left them.
  // There Early is switched on after its turn has passed, so only Late runs, and the third row
  // shows Early running again a frame later.
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  } frames[] = {
      {"both switched off",
       [&] { early->SetActive(false), late->SetActive(false); },
       {"early:frame", "early:deactivated", "late:deactivated"}},
      {"both switched back on",
       [&] { early->SetActive(true), late->SetActive(true); },
       {"early:activated", "late:activated", "late:frame"}},
      {"nothing changes", nullptr, {"early:frame", "late:frame"}},
  };
  for (const auto& f : frames) {
    Journal().clear();
    switcher->onFrame = f.change;
    scene.Step(0.1);
    EXPECT_EQ(Journal(), f.expected) << f.what;
  }
  Journal().clear();
  idle->SetActive(true);
  scene.Step(0.1);
  // Idle is last in the order, yet its first update precedes Early's frame: pending first updates
  // run before the frame hooks.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"idle:activated", "idle:first", "early:frame", "late:frame", "idle:frame"}));
}

TEST_F(LifecycleTest, LookupsByNameTagAndType) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* a = scene.CreateObject("A", root);
  SceneObject* deepX = scene.CreateObject("X", a);
  SceneObject* x = scene.CreateObject("X", root);
  x->SetTag("Tip");
  SceneObject* hidden = scene.CreateObject("Hidden", root);
  hidden->SetActive(false);
  // The only Probe in the scene sits on an inactive object, so the lookups by type below find it
  // only when asked to include inactive ones.
  Probe* hp = AddProbe(hidden, "hidden");

  // Depth-first pre-order: the X under the first child wins over the later direct child.
  EXPECT_EQ(root->FindChild("X"), deepX);
  EXPECT_EQ(root->FindDirectChild("X"), x);
  EXPECT_EQ(root->FindChild("Root"), nullptr);  // the object itself is excluded
  EXPECT_EQ(deepX->FindAncestor("Root"), root);
  // The search starts at the parent: deepX is itself named "X" and must not be its own ancestor.
  EXPECT_EQ(deepX->FindAncestor("X"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Tip"), x);
  EXPECT_EQ(scene.Find("Hidden"), nullptr);
  EXPECT_EQ(scene.Find("Hidden", true), hidden);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), hp);
  EXPECT_EQ(scene.FindObjectOfType<Probe>(true), hp);
}

TEST_F(LifecycleTest, WorldTransformFollowsParentsAndReparentKeepsWorldPosition) {
  SceneObject* parent = scene.CreateObject("P");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  SceneObject* child = scene.CreateObject("C", parent);
  child->SetLocalPosition({1, 1, 0});
  // The parent's scale applies before its position: x = 10 + 2 * 1 = 12, y = 0 + 2 * 1 = 2.
  EXPECT_EQ(child->Position(), (engine::Vec3{12, 2, 0}));
  child->SetParent(nullptr);
  EXPECT_EQ(child->Position(), (engine::Vec3{12, 2, 0}));
  // With no parent left, the child's own scale has to take over the factor 2 it used to inherit.
  EXPECT_EQ(child->LossyScale(), (engine::Vec3{2, 2, 1}));
  child->SetParent(parent);
  // The way back undoes the parent's transform: (12 - 10) / 2 = 1 and (2 - 0) / 2 = 1.
  EXPECT_EQ(child->LocalPosition(), (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(parent->Child(0), child);
}

TEST_F(LifecycleTest, TemplateCopyRemapsInnerReferencesAndRunsHooksPreOrder) {
  engine::Template tpl;
  SceneObject* root = tpl.CreateObject("Box");
  SceneObject* lid = tpl.CreateObject("Lid", root);
  lid->SetActive(false);
  SceneObject* outside = scene.CreateObject("Outside");
  // The object takes ownership of the component; the cast holds because the component handed over
  // is a Probe.
  auto* rp = static_cast<Probe*>(root->AttachComponent(std::make_unique<Probe>()));
  auto* lp = static_cast<Probe*>(lid->AttachComponent(std::make_unique<Probe>()));
  rp->label = "box";
  rp->target = lid;
  rp->other = lp;
  lp->label = "lid";
  lp->target = outside;
  Journal().clear();

  SceneObject* copy = scene.Instantiate(*root, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Box");
  // Template objects never get hooks; the copy does, pre-order, inactive lid only created.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"box:created", "box:activated", "lid:created"}));
  auto* cp = copy->GetComponent<Probe>();
  SceneObject* copiedLid = copy->FindDirectChild("Lid");
  EXPECT_EQ(cp->target.Get(), copiedLid);  // inner reference → the copy's lid
  EXPECT_EQ(cp->other.Get(), copiedLid->GetComponent<Probe>());
  EXPECT_EQ(copiedLid->GetComponent<Probe>()->target.Get(), outside);  // outer reference kept
  EXPECT_EQ(cp->frames, 0);                                            // runtime state is not copied
}

}  // namespace

namespace {

// Records whether, in its OnCreated, the object tagged "Later" could be found as active.
struct EarlyFinder : engine::Component {
  ENGINE_REFLECT(EarlyFinder)
 public:
  // Static because the test holds only the template's component, while the hook runs on the copy.
  static inline bool found = false;
  void OnCreated() override { found = GetScene()->FindWithTag("Later") != nullptr; }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(EarlyFinder, void) {}

namespace {

TEST_F(LifecycleTest, SceneRootsAreAllActiveBeforeTheFirstRootsHooksRun) {
  engine::RegisterClass<EarlyFinder>();
  engine::Template tpl;
  SceneObject* first = tpl.CreateObject("First");
  first->AttachComponent(std::make_unique<EarlyFinder>());
  SceneObject* later = tpl.CreateObject("Later");
  later->SetTag("Later");
  // A static keeps its value between runs in one process, so an earlier true could hide a failure.
  EarlyFinder::found = false;
  // First's hook runs before Later's turn. Copying and activating one root at a time would leave
  // Later unfindable at that moment, and found would stay false.
  scene.InstantiateRoots(tpl.Roots());
  EXPECT_TRUE(EarlyFinder::found);
}

}  // namespace

namespace {

// A component whose hooks run a test's action on itself, to change the tree in the middle of a walk.
struct Saboteur : engine::Component {
  ENGINE_REFLECT(Saboteur)
 public:
  enum class Hook { Created, Activated, Deactivated };
  // Shared by all Saboteurs, copies included; while it is empty their hooks do nothing.
  static inline std::function<void(Saboteur&, Hook)> act;
  void OnCreated() override { Run(Hook::Created); }
  void OnActivated() override { Run(Hook::Activated); }
  void OnDeactivated() override { Run(Hook::Deactivated); }

 private:
  void Run(Hook h) {
    // Assigning to act during the call would destroy the function being run, so a local copy is
    // called. The action may also destroy this component, so nothing after the call may touch a
    // member.
    auto fn = act;  // the action may clear itself
    if (fn) fn(*this, h);
  }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(Saboteur, void) {}

namespace {

class TreeChangeTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    engine::RegisterClass<Saboteur>();
  }
  // Actions capture locals of the test by reference. Clearing here also covers a test that left
  // early through a failed ASSERT, and happens before the fixture's scene is destroyed.
  void TearDown() override { Saboteur::act = nullptr; }
};

// Root has children A (a Saboteur) and B (a Probe). A's hook changes the tree; B must still hear its
// hook and end in the state of its parent, wherever A went.
TEST_F(TreeChangeTest, SiblingAfterAnObjectThatLeftDuringTheWalkStillGetsItsHook) {
  enum class Move { DestroySelf, ReparentSelf, DestroyNextSibling, AddChildBeforeSelf };
  struct Case {
    const char* name;
    bool activate;  // the walk: false = SetActive(false) on the root, true = SetActive(true)
    Move move;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"deactivate, A destroys itself", false, Move::DestroySelf, {"b:deactivated"}},
      {"deactivate, A moves to another root", false, Move::ReparentSelf, {"b:deactivated"}},
      {"activate, A destroys itself", true, Move::DestroySelf, {"b:activated"}},
      {"activate, A moves to another root", true, Move::ReparentSelf, {"b:activated"}},
      {"activate, A puts a new child first", true, Move::AddChildBeforeSelf, {"b:activated"}},
      {"deactivate, A destroys B", false, Move::DestroyNextSibling, {"b:deactivated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    SceneObject* root = s.CreateObject("Root");
    SceneObject* other = s.CreateObject("Other");
    SceneObject* a = s.CreateObject("A", root);
    SceneObject* b = s.CreateObject("B", root);
    a->AddComponent<Saboteur>();
    AddProbe(b, "b");
    // The activating cases need a tree that is off first, or SetActive(true) would change nothing
    // and no hook would run.
    if (c.activate) root->SetActive(false);
    Journal().clear();
    bool done = false;
    Saboteur::act = [&](Saboteur& self, Saboteur::Hook hook) {
      const bool wanted = c.activate ? hook == Saboteur::Hook::Activated : hook == Saboteur::Hook::Deactivated;
      // The change itself can raise further hooks, so done is set before it is made and the action
      // happens once per case.
      if (done || !wanted) return;
      done = true;
      SceneObject* o = self.Object();
      switch (c.move) {
        // With A gone, B slides from index 1 to 0; a walk that simply went on to index 1 would
        // miss it.
        case Move::DestroySelf: s.Destroy(o); break;
        case Move::ReparentSelf: o->SetParent(other); break;
        // B hears its deactivation from Destroy, and the walk that resumes afterwards must not
        // tell it again: one entry is expected, not two.
        case Move::DestroyNextSibling: s.Destroy(b); break;
        // The new child pushes A from index 0 to 1, so a walk by plain index would meet A again.
        case Move::AddChildBeforeSelf: s.CreateObject("New", root)->SetAsFirstSibling(); break;
      }
    };
    // A handle, because in one case B is destroyed and the raw pointer would dangle; the state
    // checks below are then skipped.
    const ObjectRef bRef = b;
    root->SetActive(c.activate);
    // The action refers to this iteration's locals, so it must go before they do.
    Saboteur::act = nullptr;
    EXPECT_TRUE(done);
    EXPECT_EQ(Journal(), c.expected);
    if (SceneObject* live = bRef.Get()) {
      EXPECT_EQ(live->ActiveInScene(), c.activate);
      EXPECT_EQ(live->GetComponent<Probe>()->ActiveInScene(), c.activate);
    }
  }
}

TEST_F(TreeChangeTest, CopyWhoseFirstChildDestroysItselfInOnCreatedStillBuildsTheRest) {
  engine::Template tpl;
  SceneObject* root = tpl.CreateObject("Box");
  SceneObject* a = tpl.CreateObject("A", root);
  SceneObject* b = tpl.CreateObject("B", root);
  a->AttachComponent(std::make_unique<Saboteur>());
  static_cast<Probe*>(b->AttachComponent(std::make_unique<Probe>()))->label = "b";
  Saboteur::act = [this](Saboteur& self, Saboteur::Hook hook) {
    // Strikes while the copy is still being set up, before A could be activated.
    if (hook == Saboteur::Hook::Created) scene.Destroy(self.Object());
  };
  Journal().clear();
  SceneObject* copy = scene.Instantiate(*root, nullptr);
  Saboteur::act = nullptr;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->FindDirectChild("A"), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"b:created", "b:activated"}));
  scene.Step(0.1);
  // One step gives one frame, so B is not just present but properly entered in the frame loop.
  EXPECT_EQ(copy->FindDirectChild("B")->GetComponent<Probe>()->frames, 1);
}

TEST_F(TreeChangeTest, HooksThatAddChildrenWhileTheirObjectIsDestroyedDoNotUpsetTheTeardown) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* a = scene.CreateObject("A", root);
  a->AddComponent<Saboteur>();
  AddProbe(scene.CreateObject("B", root), "b");
  int added = 0;
  Saboteur::act = [&](Saboteur& self, Saboteur::Hook hook) {
    if (hook != Saboteur::Hook::Deactivated) return;
    // Enough new children to move the parent's list to new storage.
    for (int i = 0; i < 64; ++i, ++added) scene.CreateObject("Late", self.Object()->Parent());
  };
  const ObjectRef rootRef = root;
  Journal().clear();
  scene.Destroy(root);
  Saboteur::act = nullptr;
  // Exactly 64 also proves that A's deactivation hook ran once; a second run would make it 128.
  EXPECT_EQ(added, 64);
  EXPECT_FALSE(rootRef);
  EXPECT_EQ(scene.RootCount(), 0u);
  // B comes after A among the children, so it is reached only after the list has grown, and still
  // hears its hook exactly once.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"b:deactivated"}));
}

TEST_F(TreeChangeTest, AnObjectBeingDestroyedCannotBeMovedOutOfItsDoomedTree) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* keep = scene.CreateObject("Keep");
  SceneObject* a = scene.CreateObject("A", root);
  a->AddComponent<Saboteur>();
  const ObjectRef aRef = a;
  Saboteur::act = [&](Saboteur& self, Saboteur::Hook hook) {
    // Keep lies outside the tree being destroyed, so a move that succeeded would carry A out of
    // it.
    if (hook == Saboteur::Hook::Deactivated) self.Object()->SetParent(keep);
  };
  scene.Destroy(root);
  Saboteur::act = nullptr;
  // The move is refused: the object goes with its tree instead of living on, half destroyed.
  EXPECT_FALSE(aRef);
  EXPECT_EQ(keep->ChildCount(), 0u);
}

}  // namespace

namespace {

TEST(SceneCurrentTest, IsTheLatestSceneStillAliveWhateverOrderScenesDieIn) {
  // Compared with at the end instead of null, so the test also holds if some scene already exists.
  Scene* before = Scene::Current();
  auto first = std::make_unique<Scene>();
  auto second = std::make_unique<Scene>();
  EXPECT_EQ(Scene::Current(), second.get());
  first.reset();  // the older one goes first
  EXPECT_EQ(Scene::Current(), second.get());
  second.reset();
  EXPECT_EQ(Scene::Current(), before);  // never the scene that already died
}

}  // namespace
