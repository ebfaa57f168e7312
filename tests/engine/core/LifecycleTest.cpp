// Lifecycle order, handles, lookups and template copies of scene objects.
#include <gtest/gtest.h>

#include "engine/content/FieldTraits.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "tests/engine/Probe.h"

using engine::ObjectRef;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using probe::Journal;
using probe::Probe;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  Probe* AddProbe(SceneObject* o, const std::string& label) {
    // The hooks of AddComponent run before the label could be set; record them under "?".
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
  }

  Scene scene;
};

TEST_F(LifecycleTest, AddComponentRunsCreatedThenActivatedAndFirstUpdateBeforeFirstFrame) {
  SceneObject* o = scene.CreateObject("A");
  AddProbe(o, "a");
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created", ":activated"}));
  Journal().clear();
  scene.Step(0.1);
  scene.Step(0.1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:first", "a:frame", "a:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsCreatedButNoActivationNorFramesUntilActivated) {
  SceneObject* o = scene.CreateObject("A");
  o->SetActive(false);
  AddProbe(o, "a");
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created"}));
  Journal().clear();
  scene.Step(0.1);
  EXPECT_TRUE(Journal().empty());
  o->SetActive(true);
  scene.Step(0.1);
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
  off->SetActive(false);
  AddProbe(off, "off");
  Journal().clear();

  root->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:deactivated", "child:deactivated", "grand:deactivated"}));
  EXPECT_FALSE(grand->ActiveInScene());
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
  EXPECT_NE(ObjectRef(again), childRef);
}

TEST_F(LifecycleTest, ComponentsCreatedDuringFrameWaitForNextFrame) {
  struct Spawner : engine::Component {
    void OnFrame() override {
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
  EXPECT_EQ(Journal(), (std::vector<std::string>{":created", ":activated"}));
  Journal().clear();
  scene.Step(0.1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"late:first", "late:frame"}));
}

TEST_F(LifecycleTest, LookupsByNameTagAndType) {
  SceneObject* root = scene.CreateObject("Root");
  SceneObject* a = scene.CreateObject("A", root);
  SceneObject* deepX = scene.CreateObject("X", a);
  SceneObject* x = scene.CreateObject("X", root);
  x->SetTag("Tip");
  SceneObject* hidden = scene.CreateObject("Hidden", root);
  hidden->SetActive(false);
  Probe* hp = AddProbe(hidden, "hidden");

  // Depth-first pre-order: the X under the first child wins over the later direct child.
  EXPECT_EQ(root->FindChild("X"), deepX);
  EXPECT_EQ(root->FindDirectChild("X"), x);
  EXPECT_EQ(root->FindChild("Root"), nullptr);  // the object itself is excluded
  EXPECT_EQ(deepX->FindAncestor("Root"), root);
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
  EXPECT_EQ(child->Position(), (engine::Vec3{12, 2, 0}));
  child->SetParent(nullptr);
  EXPECT_EQ(child->Position(), (engine::Vec3{12, 2, 0}));
  EXPECT_EQ(child->LossyScale(), (engine::Vec3{2, 2, 1}));
  child->SetParent(parent);
  EXPECT_EQ(child->LocalPosition(), (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(parent->Child(0), child);
}

TEST_F(LifecycleTest, TemplateCopyRemapsInnerReferencesAndRunsHooksPreOrder) {
  engine::Template tpl;
  SceneObject* root = tpl.CreateObject("Box");
  SceneObject* lid = tpl.CreateObject("Lid", root);
  lid->SetActive(false);
  SceneObject* outside = scene.CreateObject("Outside");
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
  EXPECT_EQ(cp->target.Get(), copiedLid);                    // inner reference → the copy's lid
  EXPECT_EQ(cp->other.Get(), copiedLid->GetComponent<Probe>());
  EXPECT_EQ(copiedLid->GetComponent<Probe>()->target.Get(), outside);  // outer reference kept
  EXPECT_EQ(cp->frames, 0);  // runtime state is not copied
}

}  // namespace

namespace {

// Records whether, in its OnCreated, the object tagged "Later" could be found as active.
struct EarlyFinder : engine::Component {
  ENGINE_REFLECT(EarlyFinder)
 public:
  static inline bool found = false;
  void OnCreated() override { found = GetScene()->FindWithTag("Later") != nullptr; }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(EarlyFinder, void) {}

namespace {

TEST_F(LifecycleTest, SceneRootsAreAllActiveBeforeTheFirstRootsHooksRun) {
  engine::Template tpl;
  SceneObject* first = tpl.CreateObject("First");
  first->AttachComponent(std::make_unique<EarlyFinder>());
  SceneObject* later = tpl.CreateObject("Later");
  later->SetTag("Later");
  EarlyFinder::found = false;
  scene.InstantiateRoots(tpl.Roots());
  EXPECT_TRUE(EarlyFinder::found);
}

}  // namespace
